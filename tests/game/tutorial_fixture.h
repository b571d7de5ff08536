#pragma once

#include "play_fixture.h"

#include "tutorial/OneTimeHelp.h"

#include "engine/scene/Scene.h"

namespace tutorialtest {

// The play scene's fixture, building the tutorial in place of a level.
class TutorialTest : public playtest::PlayTest {
protected:
    // The tutorial layer of a new scene, not yet running; `WhichLevel` is what the level
    // selection leaves in it.
    OneTimeHelp* buildTutorial(int whichLevel = 1) {
        WhichLevel = whichLevel;
        engine::Scene* scene = OneTimeHelp::createScene();
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        return dynamic_cast<OneTimeHelp*>(scene->getChildren().front());
    }
    // Builds the tutorial and runs its scene for the frame in which it takes the stage.
    OneTimeHelp* runTutorial() {
        OneTimeHelp* tutorial = buildTutorial();
        runScene(tutorial);
        return tutorial;
    }
};

} // namespace tutorialtest

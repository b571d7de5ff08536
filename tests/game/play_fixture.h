#pragma once

#include "play/Game.h"
#include "play/levels/LevelLayout.h"
#include "shell/SharedValues.h"
#include "stage/HeadlessStage.h"
#include "stage/ScratchDirectory.h"
#include "stage/SharedValuesReset.h"
#include "tests/common/SpriteImage.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <optional>

namespace playtest {

// A fresh director with the landscape design space of a wide phone (as start-up leaves it) and
// the built game assets on the search paths, so every image has its real size.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::startAsWidePhone();
        // The help pages write to the store: each test gets a fresh one of its own.
        stage_.emplace(KB_ASSETS_DIR, scratch_.path().string());
        audio_ = &support::recordAudioByFrame();
        isPauseScreenOpen = true;
        WhichLevel = 1;
    }
    void TearDown() override {
        stage_.reset();
        support::resetSharedValues();
    }

    // The play layer of a new scene for `level`, not yet running.
    Game* buildLevel(int level) {
        WhichLevel = level;
        return layerOf(Game::createScene());
    }
    Game* buildLayout(int level, const LevelLayout& layout) {
        WhichLevel = level;
        return layerOf(Game::createSceneWithLayout(layout));
    }
    // Builds the level and runs its scene for the frame in which it takes the stage.
    Game* runLevel(int level) {
        Game* game = buildLevel(level);
        runScene(game);
        return game;
    }
    void runScene(Game* game) {
        engine::Director::getInstance()->runWithScene(game->getScene());
        driver().advanceFrames(1);
    }

    platform::HeadlessDriver& driver() { return stage_->driver(); }
    engine::RecordingAudioEngine& audio() { return *audio_; }

private:
    static Game* layerOf(engine::Scene* scene) {
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        return dynamic_cast<Game*>(scene->getChildren().front());
    }

    ScratchDirectory scratch_{"kb-play"};
    std::optional<support::HeadlessStage> stage_;
    engine::RecordingAudioEngine* audio_ = nullptr;
};

using teststage::imageOf;

// Far outside the window, where the inventory parks the pieces a level does not use.
inline bool isParked(const engine::Node* node) {
    const engine::Vec2 p = node->getPosition();
    return p.x >= 9000.0f || p.y >= 9000.0f;
}

} // namespace playtest

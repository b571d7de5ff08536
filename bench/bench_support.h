#pragma once

#include "stage/HeadlessStage.h"
#include "stage/ScratchDirectory.h"
#include "stage/SharedValuesReset.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDriver.h"

#include <memory>
#include <string>

namespace bench {

// The headless director as start-up leaves it on a wide landscape frame, with the built assets,
// a store of its own on disk and silent audio.
class BenchStage {
public:
    explicit BenchStage(const std::string& name)
        : scratch_(name), stage_(KB_ASSETS_DIR, scratch_.path().string()) {
        engine::Director::getInstance()->setAudio(std::make_unique<engine::RecordingAudioEngine>());
        // The built assets are the game's own files, as the unpacked archive is when it runs.
        engine::Director::getInstance()->getTextureCache()->setOwnFileRoots({KB_ASSETS_DIR});
        support::startAsWidePhone();
    }

    // Puts `scene` on the stage, in place of the running one if there is one, and lets the two
    // frames pass in which it takes the stage.
    void show(engine::Scene* scene) {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene() == nullptr) {
            director->runWithScene(scene);
        } else {
            director->replaceScene(scene);
        }
        driver().advanceFrames(2);
    }

    platform::HeadlessDriver& driver() { return stage_.driver(); }

private:
    ScratchDirectory scratch_;
    support::HeadlessStage stage_;
};

} // namespace bench

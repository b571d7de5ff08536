#pragma once

#include "play/Game.h"
#include "play/levels/LevelLayout.h"
#include "shell/SharedValues.h"
#include "stage/HeadlessStage.h"
#include "stage/ScratchDirectory.h"
#include "stage/SharedValuesReset.h"
#include "tests/common/SpriteImage.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/PluginKit.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/kit/DesktopPluginKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rulestest {

// A fresh installation for every test: the wide landscape phone as start-up leaves it, the built
// assets on the search paths (so every box has its real size), the store and the kit's records
// in a scratch directory, and every sound recorded with its frame.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::startAsWidePhone();
        WhichLevel = 1;
        stage_.emplace(KB_ASSETS_DIR, scratch_.path().string());
        audio_ = &support::recordAudioByFrame();
        engine::Director* director = engine::Director::getInstance();
        kit_ = std::make_unique<platform::DesktopPluginKit>(
            director->getLog(), director->getMessageBox(), scratch_.path(), nullptr);
        engine::PluginKit::setCurrent(kit_.get());
    }

    void TearDown() override {
        engine::PluginKit::setCurrent(nullptr);
        stage_.reset();
        kit_.reset();
        support::resetSharedValues();
    }

    // Starts the play scene of `level` and runs the frame in which it takes the stage.
    Game* startLevel(int level) {
        WhichLevel = level;
        return start(Game::createScene());
    }
    // The same with a record made by the test; `level` still picks the shot's direction, the
    // goal's rotation, the help page and the magnet's effect.
    Game* startLayout(int level, const LevelLayout& layout) {
        WhichLevel = level;
        return start(Game::createSceneWithLayout(layout));
    }

    // Where a piece of the play layer shows on the screen, in design units: the point to tap.
    static engine::Vec2 onScreen(const engine::Node* piece) {
        return piece->getParent()->convertToWorldSpace(piece->getPosition());
    }
    // A tap on the piece, handled at the start of the next frame, which this runs.
    void tapOn(const engine::Node* piece) { tapAt(onScreen(piece)); }
    void tapAt(engine::Vec2 screenPoint) {
        driver().tap(screenPoint);
        driver().advanceFrames(1);
    }

    // Runs frames until `done` holds (checked after each frame); false if it never did.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames; ++i) {
            driver().advanceFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }
    void runFrames(int count) { driver().advanceFrames(count); }

    // The layer of the scene now on show; during a fade, none.
    template <typename Layer> Layer* runningLayer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr || scene->getChildren().empty() ||
            dynamic_cast<engine::TransitionFade*>(scene) != nullptr) {
            return nullptr;
        }
        return dynamic_cast<Layer*>(scene->getChildren().front());
    }
    bool fading() const {
        return dynamic_cast<engine::TransitionFade*>(
                   engine::Director::getInstance()->getRunningScene()) != nullptr;
    }

    std::uint64_t frame() const { return stage_->driver().getFrame(); }
    platform::HeadlessDriver& driver() { return stage_->driver(); }
    engine::KeyValueStore& store() { return engine::Director::getInstance()->getKeyValueStore(); }
    const platform::DesktopPluginKit& kit() const { return *kit_; }

    // The effects played, in order, with the frames they played in.
    std::vector<engine::AudioEvent> effects() const {
        return audio_->eventsOfKind(engine::AudioEventKind::PlayEffect);
    }
    std::vector<std::string> effectFiles() const {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event : effects()) {
            files.push_back(event.file);
        }
        return files;
    }
    int timesPlayed(const std::string& file) const {
        int count = 0;
        for (const engine::AudioEvent& event : effects()) {
            count += event.file == file ? 1 : 0;
        }
        return count;
    }
    std::vector<engine::AudioEvent> stops() const {
        return audio_->eventsOfKind(engine::AudioEventKind::StopEffect);
    }

    static engine::Vec2 velocityOf(const Game* game) {
        return game->ball->getPhysicsBody()->getVelocity();
    }

private:
    Game* start(engine::Scene* scene) {
        engine::Director::getInstance()->runWithScene(scene);
        driver().advanceFrames(1);
        return dynamic_cast<Game*>(scene->getChildren().front());
    }

    ScratchDirectory scratch_{"kb-rules"};
    std::optional<support::HeadlessStage> stage_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    std::unique_ptr<platform::DesktopPluginKit> kit_;
};

using teststage::imageOf;

} // namespace rulestest

#pragma once

#include "play/Game.h"
#include "play/levels/LevelLayout.h"
#include "shell/SharedValues.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileSystem.h"
#include "engine/label/Label.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/PluginKit.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/kit/DesktopPluginKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rulestest {

// A fresh installation for every test: the wide landscape phone as start-up leaves it, the built
// assets on the search paths (so every box has its real size), the store and the kit's records
// in a scratch directory, and every sound recorded with its frame.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kb-rules-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch directory");
        }
        scratch_ = pattern;

        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR);
        files->setWritablePath(scratch_.string() + "/");
        director->setFileSystem(std::move(files));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        auto audio = std::make_unique<engine::RecordingAudioEngine>(
            [] { return static_cast<long>(engine::Director::getInstance()->getTotalFrames()); });
        audio_ = audio.get();
        director->setAudio(std::move(audio));
        kit_ = std::make_unique<platform::DesktopPluginKit>(
            director->getLog(), director->getMessageBox(), scratch_, nullptr);
        engine::PluginKit::setCurrent(kit_.get());

        isIphone = true;
        I5Width = 168.0f;
        isPauseScreenOpen = false;
        WhichLevel = 1;
        score1 = 0;
    }

    void TearDown() override {
        engine::PluginKit::setCurrent(nullptr);
        driver_.reset();
        engine::Director::destroyInstance();
        kit_.reset();
        isIphone = false;
        I5Width = 0.0f;
        isPauseScreenOpen = false;
        WhichLevel = 0;
        score1 = 0;
        std::error_code error;
        std::filesystem::remove_all(scratch_, error);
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
        driver_->tap(screenPoint);
        driver_->advanceFrames(1);
    }

    // Runs frames until `done` holds (checked after each frame); false if it never did.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames; ++i) {
            driver_->advanceFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }
    void runFrames(int count) { driver_->advanceFrames(count); }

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

    std::uint64_t frame() const { return driver_->getFrame(); }
    platform::HeadlessDriver& driver() { return *driver_; }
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
        driver_->advanceFrames(1);
        return dynamic_cast<Game*>(scene->getChildren().front());
    }

    std::filesystem::path scratch_;
    std::unique_ptr<platform::HeadlessDriver> driver_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    std::unique_ptr<platform::DesktopPluginKit> kit_;
};

// The file name a sprite shows, without the folder it was found in.
inline std::string imageOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (sprite == nullptr || sprite->getTexture() == nullptr) {
        return {};
    }
    const std::string& name = sprite->getTexture()->getName();
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace rulestest

#pragma once

#include "play/Game.h"
#include "play/levels/LevelLayout.h"
#include "shell/SharedValues.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace playtest {

// A fresh director with the landscape design space of a wide phone (as start-up leaves it) and
// the built game assets on the search paths, so every image has its real size.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_ASSETS_DIR);
        // The help pages write to the store: each test gets a fresh one of its own.
        std::string scratch = (std::filesystem::temp_directory_path() / "kb-play-XXXXXX").string();
        if (mkdtemp(scratch.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch directory");
        }
        scratch_ = scratch;
        files->setWritablePath(scratch_.string());
        director->setFileSystem(std::move(files));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
        auto audio = std::make_unique<engine::RecordingAudioEngine>(
            [] { return static_cast<long>(engine::Director::getInstance()->getTotalFrames()); });
        audio_ = audio.get();
        director->setAudio(std::move(audio));
        isIphone = true;
        I5Width = 168.0f;
        isPauseScreenOpen = true;
        WhichLevel = 1;
    }
    void TearDown() override {
        driver_.reset();
        engine::Director::destroyInstance();
        isIphone = false;
        I5Width = 0.0f;
        isPauseScreenOpen = false;
        WhichLevel = 0;
        std::error_code error;
        std::filesystem::remove_all(scratch_, error);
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
        driver_->advanceFrames(1);
    }

    platform::HeadlessDriver& driver() { return *driver_; }
    engine::RecordingAudioEngine& audio() { return *audio_; }

private:
    static Game* layerOf(engine::Scene* scene) {
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        return dynamic_cast<Game*>(scene->getChildren().front());
    }

    std::filesystem::path scratch_;
    std::unique_ptr<platform::HeadlessDriver> driver_;
    engine::RecordingAudioEngine* audio_ = nullptr;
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

// Far outside the window, where the inventory parks the pieces a level does not use.
inline bool isParked(const engine::Node* node) {
    const engine::Vec2 p = node->getPosition();
    return p.x >= 9000.0f || p.y >= 9000.0f;
}

} // namespace playtest

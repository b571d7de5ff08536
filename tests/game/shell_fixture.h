#pragma once

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/DebugLog.h"
#include "engine/base/RecordingMessageBox.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/SharedValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace shelltest {

// A fresh directory under the system's temporary directory, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kb-game-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch directory");
        }
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The values a fresh run starts with.
inline void resetSharedValues() {
    WhichLevel = 0;
    LevelCount = 0;
    isSoundOn = true;
    isMusicOn = true;
    isPauseScreenOpen = false;
    isIphone = false;
    I5Width = 0.0f;
    I5Height = 0.0f;
    zipFlag.store(0);
    score1 = 0;
}

// A fresh director on a 1024 x 768 landscape design, resources from the test data folder, the
// store in a scratch directory and a quiet log.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedValues();
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        auto files = std::make_unique<engine::FileSystem>("", KB_TEST_DATA_DIR);
        files->setWritablePath(scratch_.path().string());
        director->setFileSystem(std::move(files));
        driver_ = std::make_unique<platform::HeadlessDriver>(engine::Size{1024.0f, 768.0f});
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
    }
    void TearDown() override {
        driver_.reset();
        engine::Director::destroyInstance();
        resetSharedValues();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    platform::HeadlessDriver& driver() { return *driver_; }
    engine::RecordingAudioEngine& audio() {
        return dynamic_cast<engine::RecordingAudioEngine&>(director().getAudio());
    }
    engine::RecordingMessageBox& messages() {
        return dynamic_cast<engine::RecordingMessageBox&>(director().getMessageBox());
    }
    const std::filesystem::path& scratch() const { return scratch_.path(); }

    // A running scene holding one layer, after the frame in which it took the stage.
    engine::Layer* runLayer() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        director().runWithScene(scene);
        driver_->advanceFrames(1);
        return layer;
    }

private:
    ScratchDirectory scratch_;
    std::unique_ptr<platform::HeadlessDriver> driver_;
};

} // namespace shelltest

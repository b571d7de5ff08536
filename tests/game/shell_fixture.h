#pragma once

#include "stage/HeadlessStage.h"
#include "stage/ScratchDirectory.h"
#include "stage/SharedValuesReset.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/RecordingMessageBox.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace shelltest {

// A fresh director on a 1024 x 768 landscape design, resources from the test data folder, the
// store in a scratch directory and a quiet log.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetSharedValues();
        stage_.emplace(KB_TEST_DATA_DIR, scratch_.path().string());
    }
    void TearDown() override {
        stage_.reset();
        support::resetSharedValues();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    platform::HeadlessDriver& driver() { return stage_->driver(); }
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
        driver().advanceFrames(1);
        return layer;
    }

private:
    ScratchDirectory scratch_{"kb-game"};
    std::optional<support::HeadlessStage> stage_;
};

} // namespace shelltest

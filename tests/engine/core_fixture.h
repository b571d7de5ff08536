#pragma once

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace coretest {

// A fresh director with a 1024 x 768 design space, resources from the test data folder, and
// a clean log for every test.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        director->setFileSystem(std::make_unique<engine::FileSystem>("", KB_TEST_DATA_DIR));
        driver_ = std::make_unique<platform::HeadlessDriver>();
        director->getOpenGLView()->setDesignResolutionSize(1024.0f, 768.0f,
                                                           engine::ResolutionPolicy::ExactFit);
    }
    void TearDown() override {
        driver_.reset();
        engine::Director::destroyInstance();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    platform::HeadlessDriver& driver() { return *driver_; }

    // Runs `scene` and lets the frame in which it takes the stage pass.
    engine::Scene* runScene(engine::Scene* scene) {
        director().runWithScene(scene);
        driver_->advanceFrames(1);
        return scene;
    }

private:
    std::unique_ptr<platform::HeadlessDriver> driver_;
};

// Notes what it is asked to draw, by texture name or by the filled colour.
class RecordingRenderer : public engine::Renderer {
public:
    explicit RecordingRenderer(std::vector<std::string>& log) : log_(log) {}
    void drawTexture(const engine::Texture& texture, const engine::Rect&,
                     const engine::AffineTransform&, engine::Color4B) override {
        log_.push_back("draw " + texture.getName());
    }
    void drawSolidRect(engine::Size, const engine::AffineTransform&,
                       engine::Color4B color) override {
        log_.push_back("fill " + std::to_string(color.a));
    }

private:
    std::vector<std::string>& log_;
};

// A texture of the given size that exists only in memory, named for the draw log.
inline engine::Texture* makeTexture(const std::string& name, int width = 4, int height = 4) {
    return engine::Texture::createWithPixels(
        name, width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
}

} // namespace coretest

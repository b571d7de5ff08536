/*
 * Provides a test fixture with a running scene and a renderer that records draws instead of
 * painting them. SetUp configures the director, hands it the renderer and runs one frame; a test
 * then adds nodes, runs more frames and reads the recorder's list, which holds the latest frame
 * only. TearDown destroys the director, so the next test starts with a new one.
 */
#pragma once

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// What a frame asked the front end to draw.
class RecordingRenderer : public engine::Renderer {
public:
    // Holds the texture's name and not the texture, so an entry can be read after the texture is
    // gone.
    struct Draw {
        std::string texture;
        engine::Rect source;
        engine::AffineTransform toWorld;
        engine::Color4B tint;
    };

    void beginFrame() override { draws.clear(); }
    void drawTexture(const engine::Texture& texture, const engine::Rect& source,
                     const engine::AffineTransform& toWorld, engine::Color4B tint) override {
        draws.push_back({texture.getName(), source, toWorld, tint});
    }
    // Solid rectangles are left out, so indices into draws count textures only.
    void drawSolidRect(engine::Size, const engine::AffineTransform&, engine::Color4B) override {}

    std::vector<Draw> draws;
};

// A running scene on a fresh director that finds the test files, with a quiet log.
class MediaStage : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->getLog().setEchoToStderr(false);
        director->getLog().clear();
        director->getFileSystem().setSearchPaths({KB_TEST_DATA_DIR});
        auto renderer = std::make_unique<RecordingRenderer>();
        // Taken before the move, which leaves the local pointer empty. The director owns the
        // renderer from then on, and recorder is valid only as long as it keeps it.
        recorder = renderer.get();
        director->setRenderer(std::move(renderer));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop();
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    void runFor(float seconds) {
        // Rounds to whole frames: 0.25 s is 15. Plain truncation could lose a frame when the
        // product falls just under a whole number.
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            director->mainLoop(1.0f / 60.0f);
        }
    }

    // Log lines that mention `text`.
    std::size_t logLinesWith(const std::string& text) const {
        const auto lines = director->getLog().lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const auto& l) { return l.find(text) != std::string::npos; }));
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
    RecordingRenderer* recorder = nullptr;
};

#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>

namespace engine {

// Draws nothing; counts what it was asked to draw so headless runs can tell a frame happened.
class NullRenderer : public Renderer {
public:
    void beginFrame() override { ++frames_; }
    void drawTexture(const Texture&, const Rect&, const AffineTransform&, Color4B) override {
        ++texturesDrawn_;
    }
    void drawSolidRect(Size, const AffineTransform&, Color4B) override { ++rectsDrawn_; }

    std::uint64_t getFrameCount() const { return frames_; }
    std::uint64_t getTexturesDrawn() const { return texturesDrawn_; }
    std::uint64_t getRectsDrawn() const { return rectsDrawn_; }

private:
    std::uint64_t frames_ = 0;
    std::uint64_t texturesDrawn_ = 0;
    std::uint64_t rectsDrawn_ = 0;
};

} // namespace engine

#pragma once

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class DebugLog;
}

namespace platform {

// Draws the engine's items with SDL_Renderer. Upright, mirrored and quarter-turned items are
// copied as rectangles (a quarter turn from a transposed copy of the image); every other item
// becomes triangles carrying its full transform, so rotation, skew
// and uneven scales need no special cases, and consecutive ones of one texture go to SDL in one
// batch. With the software renderer, an item drawn with the same transform frame after frame
// (a player at 45 degrees) is drawn once into a copy of its own and then copied, which is many
// times faster than filling its triangles again. The design space is stretched over the
// renderer's viewport (each axis on its own) with its origin at the bottom left; a viewport
// smaller than the output leaves bars, which every frame clears.
class SdlRenderer : public engine::Renderer {
public:
    // How many textures the engine's cache holds; when the count falls (the game emptied the
    // cache before a fade), the uploaded copies are dropped too and drawn ones come back lazily.
    using CacheCount = std::function<std::size_t()>;

    // Textures no frame has drawn for this long are let go: labels make a texture per letter
    // and forget it when their text changes.
    static constexpr std::uint64_t kIdleFramesBeforeDrop = 300;
    // An image shown at one size for this many frames in a row gets a copy at that size.
    static constexpr std::uint64_t kSteadyFramesBeforeResize = 3;

    SdlRenderer(SDL_Renderer* renderer, engine::Size designSize, engine::DebugLog& log,
                CacheCount cacheCount = {});
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void setDesignSize(engine::Size designSize) { designSize_ = designSize; }
    engine::Size getDesignSize() const { return designSize_; }
    // Drawn behind everything, where no item covers the design space.
    void setClearColor(SDL_Color color) { clearColor_ = color; }
    // The 32-bit format of the output; fully opaque images are kept in it.
    void setOutputFormat(Uint32 format) { opaqueFormat_ = format; }

    void beginFrame() override;
    void drawTexture(const engine::Texture& texture, const engine::Rect& source,
                     const engine::AffineTransform& toWorld, engine::Color4B tint) override;
    void drawSolidRect(engine::Size size, const engine::AffineTransform& toWorld,
                       engine::Color4B color) override;
    // Hands the frame to SDL and shows it, saving it first when a screenshot was asked for.
    void endFrame() override;

    // The next frame drawn is also written to `path` as a PNG of the output, pixel for pixel:
    // shrunk to the design size, a wide frame would show round pieces as ovals.
    void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool hasPendingScreenshot() const { return !screenshotPath_.empty(); }
    void cancelScreenshot() { screenshotPath_.clear(); }
    // Why the last requested screenshot was not written; empty when it was.
    const std::string& getScreenshotError() const { return screenshotError_; }
    // What the output shows now; null on failure. The caller frees it.
    SDL_Surface* captureOutput() const;
    static bool savePng(SDL_Surface* surface, const std::string& path);

    std::size_t getUploadedTextureCount() const { return textures_.size(); }
    std::uint64_t getFramesDrawn() const { return frame_; }

private:
    // One uploaded form of an engine texture: as it is or transposed, at its own size (0 x 0)
    // or made at another, with or without a tint baked in.
    struct VariantKey {
        std::uint64_t id = 0;
        bool transposed = false;
        int width = 0;
        int height = 0;
        // Red, green, blue and alpha multiplied into the texels; all 255 leaves them.
        std::uint32_t tint = 0xffffffffu;
        auto operator<=>(const VariantKey&) const = default;
    };
    // One item as it was drawn: which part of which texture, where to and tinted how, by the
    // bits of each number, so that only an exact repeat matches.
    struct PlacedKey {
        std::uint64_t id = 0;
        std::array<std::uint32_t, 4> source{};
        std::array<std::uint32_t, 6> transform{};
        std::uint32_t tint = 0;
        auto operator<=>(const PlacedKey&) const = default;
    };
    // The item drawn in the output's pixels into a texture of its bounding box.
    struct Placed {
        std::uint64_t lastFrame = 0;
        std::uint64_t frames = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect at{};
    };
    struct SizeStreak {
        std::uint64_t lastFrame = 0;
        std::uint64_t frames = 0;
    };
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        // Every texel fully opaque: drawn without blending when the tint is opaque too.
        bool opaque = false;
    };

    static engine::AffineTransform snapped(const engine::AffineTransform& toWorld);
    static bool isAxisAligned(const engine::AffineTransform& toWorld);
    static bool isQuarterTurned(const engine::AffineTransform& toWorld);
    static std::vector<std::uint8_t> variantPixels(const engine::Texture& texture,
                                                   const VariantKey& key);
    const Uploaded* textureFor(const engine::Texture& texture, const VariantKey& key);
    bool isSteadySize(const VariantKey& key);
    void copy(const engine::Texture& texture, bool transpose, const SDL_Rect& from,
              engine::Size size, const engine::AffineTransform& toWorld, engine::Color4B tint);
    SDL_FRect outputRect(engine::Size size, const engine::AffineTransform& toWorld) const;
    void pushQuad(SDL_Texture* texture, const engine::Rect& uv, engine::Size size,
                  const engine::AffineTransform& toWorld, engine::Color4B color);
    // True when the item was drawn from (or into) its steady copy.
    bool drawSteadyCopy(const engine::Texture& texture, const engine::Rect& source,
                        const engine::Rect& uv, const engine::AffineTransform& toWorld,
                        engine::Color4B tint);
    bool makeSteadyCopy(Placed& placed, const engine::Texture& texture, const engine::Rect& uv,
                        engine::Size size, const engine::AffineTransform& toWorld,
                        engine::Color4B tint);
    void dropPlaced();
    SDL_FPoint toOutput(engine::Vec2 designPoint) const;
    bool isOffOutput(const SDL_FRect& rect) const;
    void flush();
    void clearIfPending();
    bool coversOutput(const SDL_FRect& rect) const;
    void dropAllTextures();
    void dropIdleTextures();
    void saveRequestedScreenshot();

    SDL_Renderer* renderer_;
    engine::Size designSize_;
    engine::DebugLog& log_;
    CacheCount cacheCount_;
    std::size_t lastCacheCount_ = 0;
    SDL_Color clearColor_{0, 0, 0, 255};
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float outputWidth_ = 0.0f;
    float outputHeight_ = 0.0f;
    std::uint64_t frame_ = 0;
    std::map<VariantKey, Uploaded> textures_;
    std::map<VariantKey, SizeStreak> sizeStreaks_;
    std::map<PlacedKey, Placed> placed_;
    bool steadyCopies_ = false;
    bool barsShown_ = false;
    bool clearPending_ = false;
    // The batch being gathered: all of one texture (or none, for solid rectangles).
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::string screenshotPath_;
    std::string screenshotError_;
};

} // namespace platform

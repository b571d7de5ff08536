#pragma once

#include "engine/render/Renderer.h"
#include "platform/sdl/FrameChanges.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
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
// batch. With the software renderer, whose own triangles are slow, a textured item at any other
// angle is painted into a picture of its own by a painter that picks the same texels, and the
// picture is copied; an item drawn with the same transform frame after frame (a player at 45
// degrees) keeps its picture. The design space is stretched over the whole output (each axis
// on its own) with its origin at the bottom left; a viewport smaller than the output leaves
// bars, which every frame clears.
//
// A frame's calls are gathered first and made at its end. With the software renderer they go
// into a picture of the whole output kept from frame to frame: only the parts where this
// frame's calls differ from the last one's (a ball moved, a piece pulsing, a label changed) are
// drawn again, every call that touches such a part clipped to it, and the picture is then
// copied to the output as one opaque image. A screen at rest costs that one copy.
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
    // The output's format, four bytes a pixel: fully opaque images and the picture of the
    // output kept between frames are in it, so that copying them converts nothing.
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
    // What the last frame shows with every one of its calls made again from nothing, to hold
    // the parts kept from earlier frames to; null on failure. The caller frees it.
    SDL_Surface* captureRedrawnWhole();
    // The share of the output's pixels the last frame drew again (1 when it drew them all).
    double getRedrawnShare() const { return redrawnShare_; }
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
    // One call to SDL as the frame will make it.
    struct Call {
        enum class Kind : std::uint8_t { Copy, Fill, Triangles };
        Kind kind = Kind::Copy;
        SDL_Texture* texture = nullptr;
        SDL_Rect from{};
        SDL_FRect to{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        // A copy of a steady item's own picture, one pixel to one pixel.
        bool pixelForPixel = false;
        SDL_Color color{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        // Triangles: four corners, or four around a fifth in the middle, in `callVertices_`.
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        SDL_Rect bounds{};
        // The output pixels an opaque call surely replaces whole, empty for one that blends:
        // what was drawn there before it, the clear included, need not be drawn at all.
        SDL_Rect replaced{};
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
    static bool paintWithSdl(const engine::Texture& texture, std::span<const SDL_Vertex> corners,
                             std::span<const int> order, SDL_Surface* image);
    void dropPlaced();
    SDL_Texture* pictureOfSize(int width, int height);
    void keepSparePicture(SDL_Texture* picture);
    SDL_FPoint toOutput(engine::Vec2 designPoint) const;
    bool isOffOutput(const SDL_FRect& rect) const;
    SDL_Texture* adopted(SDL_Texture* texture);
    void addCall(const Call& call, std::span<const std::uint32_t> words);
    void addCopy(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to,
                 SDL_RendererFlip flip, engine::Color4B modulate, bool replaces);
    SDL_Rect pixelsTouched(const SDL_FRect& rect) const;
    void drawCalls(const SDL_Rect* clip);
    std::size_t firstCallSeenIn(const SDL_Rect& area) const;
    void makeCall(const Call& call);
    void flushTriangles();
    void clearBars();
    void drawFrame();
    bool makeCanvas(int width, int height);
    SDL_Rect pixelsReplaced(const SDL_FRect& rect) const;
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
    // Pictures of items no longer drawn, by their size, for items turning from frame to frame
    // to paint into rather than making a new picture every frame.
    std::multimap<std::pair<int, int>, SDL_Texture*> sparePictures_;
    bool steadyCopies_ = false;
    bool barsShown_ = false;
    std::uint64_t nextSerial_ = 0;
    // This frame's calls, what they draw, and the last frame's.
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> callVertices_;
    std::vector<std::uint32_t> words_;
    DrawList drawn_;
    DrawList lastDrawn_;
    SDL_Color lastClearColor_{0, 0, 0, 255};
    // The whole output as the last frame left it; null where frames are drawn whole.
    SDL_Texture* canvas_ = nullptr;
    bool keepsCanvas_ = false;
    bool canvasFresh_ = false;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    Uint32 canvasFormat_ = 0;
    double redrawnShare_ = 1.0;
    // The batch being gathered: all of one texture (or none, for solid rectangles).
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::string screenshotPath_;
    std::string screenshotError_;
};

} // namespace platform

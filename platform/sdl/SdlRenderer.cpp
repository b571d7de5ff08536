#include "platform/sdl/SdlRenderer.h"

#include "platform/sdl/TrianglePainter.h"

#include "engine/base/DebugLog.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <utility>

namespace platform {

namespace {

SDL_Color toSdl(engine::Color4B color) {
    return {color.r, color.g, color.b, color.a};
}

// Comparing bits makes the key exact, so the slightest movement gives a new key. Even 0 and -0
// differ, which costs only a fresh count.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint32_t packed(SDL_Color color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
}

std::uint64_t serialOf(SDL_Texture* texture) {
    return texture != nullptr ? static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(
                                    SDL_GetTextureUserData(texture)))
                              : 0;
}

// Rounding inside SDL may move an edge by a pixel: the bounds given for a call err outwards.
constexpr int kBoundsMargin = 2;
// Pictures of turned items are made in steps of this many pixels, so that one a turning item
// leaves behind fits it again a frame later; this many are kept spare at most.
constexpr int kPictureStep = 16;
constexpr std::size_t kMostSparePictures = 32;

int roundedUp(int value) {
    return (value + kPictureStep - 1) / kPictureStep * kPictureStep;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, engine::Size designSize, engine::DebugLog& log,
                         CacheCount cacheCount)
    : renderer_(renderer), designSize_(designSize), log_(log), cacheCount_(std::move(cacheCount)) {
    if (cacheCount_) {
        lastCacheCount_ = cacheCount_();
    }
    // Only software rasterising makes triangles so much dearer than copies.
    SDL_RendererInfo info{};
    steadyCopies_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                    std::string_view(info.name) == "software";
    // For the same reason only software frames are worth keeping and mending.
    keepsCanvas_ = steadyCopies_ && SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
}

SdlRenderer::~SdlRenderer() {
    dropAllTextures();
    if (canvas_ != nullptr) {
        SDL_DestroyTexture(canvas_);
    }
}

// Every texture the frames draw with gets a number no texture made before had, even when SDL
// hands out the memory of one that is gone: calls are told apart by it.
SDL_Texture* SdlRenderer::adopted(SDL_Texture* texture) {
    if (texture != nullptr) {
        SDL_SetTextureUserData(texture,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(++nextSerial_)));
    }
    return texture;
}

void SdlRenderer::dropAllTextures() {
    for (auto& entry : textures_) {
        SDL_DestroyTexture(entry.second.texture);
    }
    textures_.clear();
    sizeStreaks_.clear();
    for (auto& entry : placed_) {
        SDL_DestroyTexture(entry.second.texture);
    }
    placed_.clear();
    for (auto& entry : sparePictures_) {
        SDL_DestroyTexture(entry.second);
    }
    sparePictures_.clear();
}

// An item not drawn in the last frame has moved, turned or gone: its copy is of no more use.
void SdlRenderer::dropPlaced() {
    for (auto it = placed_.begin(); it != placed_.end();) {
        if (it->second.lastFrame + 1 < frame_) {
            keepSparePicture(it->second.texture);
            it = placed_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::keepSparePicture(SDL_Texture* picture) {
    if (picture == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    if (sparePictures_.size() >= kMostSparePictures ||
        SDL_QueryTexture(picture, nullptr, nullptr, &width, &height) != 0) {
        SDL_DestroyTexture(picture);
        return;
    }
    sparePictures_.emplace(std::pair{width, height}, picture);
}

// A transparent picture at least `width` x `height`, spare or new, with a number of its own:
// what it shows now is not what it showed before.
SDL_Texture* SdlRenderer::pictureOfSize(int width, int height) {
    const std::pair size{roundedUp(width), roundedUp(height)};
    SDL_Texture* picture = nullptr;
    if (const auto spare = sparePictures_.find(size); spare != sparePictures_.end()) {
        picture = spare->second;
        sparePictures_.erase(spare);
    } else {
        picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, size.first, size.second);
        if (picture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    return adopted(picture);
}

void SdlRenderer::dropIdleTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Uploads outlive a pause, unlike size streaks, which end after one missed frame. A
        // resized variant may therefore still be here when its item returns, yet copy uses it only
        // after the streak has built up again.
        if (frame_ - it->second.lastFrame > kIdleFramesBeforeDrop) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Sizes an animation passed through once are forgotten at once.
    std::erase_if(sizeStreaks_,
                  [this](const auto& entry) { return entry.second.lastFrame + 1 < frame_; });
}

void SdlRenderer::beginFrame() {
    ++frame_;
    if (cacheCount_) {
        const std::size_t cached = cacheCount_();
        if (cached < lastCacheCount_) {
            dropAllTextures();
        }
        lastCacheCount_ = cached;
    }
    dropIdleTextures();
    dropPlaced();
    // The front end may give the frame a part of the output (the viewport), with bars around.
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const int width = viewport.w > 0 ? viewport.w : outputWidth;
    const int height = viewport.h > 0 ? viewport.h : outputHeight;
    barsShown_ = width < outputWidth || height < outputHeight;
    // Copies drawn at the old size would keep their old place and scale.
    if (static_cast<float>(width) != outputWidth_ || static_cast<float>(height) != outputHeight_) {
        for (auto& entry : placed_) {
            SDL_DestroyTexture(entry.second.texture);
        }
        placed_.clear();
    }
    const bool hasDesign = designSize_.width > 0.0f && designSize_.height > 0.0f;
    scaleX_ = hasDesign ? static_cast<float>(width) / designSize_.width : 1.0f;
    scaleY_ = hasDesign ? static_cast<float>(height) / designSize_.height : 1.0f;
    outputHeight_ = static_cast<float>(height);
    outputWidth_ = static_cast<float>(width);
    calls_.clear();
    callVertices_.clear();
    drawn_.clear();
}

namespace {

// The image turned about its anti-diagonal, in the texture's own y-down rows: drawn with an
// item's x and y axes swapped, it shows what a quarter-turned item shows.
std::vector<std::uint8_t> transposed(const engine::Texture& texture) {
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    const auto& pixels = texture.getPixels();
    std::vector<std::uint8_t> turned(pixels.size());
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < height; ++x) {
            // The result is height wide and width high. For a 2 by 3 image its first pixel (x 0, y
            // 0) comes from (2 * 2 + 1) * 4 = byte 20, the source's last pixel, while the top
            // right and bottom left corners keep their place.
            const std::size_t from =
                (static_cast<std::size_t>(height - 1 - x) * width + (width - 1 - y)) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * height + x) * 4;
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        turned.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return turned;
}

bool coversWhole(const engine::Rect& source, const engine::Texture& texture) {
    return source.origin.x == 0.0f && source.origin.y == 0.0f &&
           source.size.width == static_cast<float>(texture.getPixelsWide()) &&
           source.size.height == static_cast<float>(texture.getPixelsHigh());
}

} // namespace

// Transposes first, then tints, then resizes, so the key's width and height describe the image
// after transposing. An empty result tells textureFor that the stretch failed.
std::vector<std::uint8_t> SdlRenderer::variantPixels(const engine::Texture& texture,
                                                     const VariantKey& key) {
    std::vector<std::uint8_t> pixels = key.transposed ? transposed(texture) : texture.getPixels();
    if (key.tint != 0xffffffffu) {
        const std::uint32_t channels[] = {key.tint >> 24, (key.tint >> 16) & 0xff,
                                          (key.tint >> 8) & 0xff, key.tint & 0xff};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Adding 127 rounds to the nearest value: 200 tinted by 128 gives (25600 + 127) / 255
            // = 100, and a channel of 255 leaves the byte as it was. The remainder i % 4 picks
            // red, green, blue or alpha in the order of the RGBA bytes.
            pixels[i] = static_cast<std::uint8_t>((pixels[i] * channels[i % 4] + 127) / 255);
        }
    }
    if (key.width == 0) {
        return pixels;
    }
    const int width = key.transposed ? texture.getPixelsHigh() : texture.getPixelsWide();
    const int height = key.transposed ? texture.getPixelsWide() : texture.getPixelsHigh();
    std::vector<std::uint8_t> sized(static_cast<std::size_t>(key.width) * key.height * 4);
    // Both surfaces only borrow the vectors' bytes, so the stretch writes straight into the result
    // and freeing the surfaces leaves the pixels alone. SDL_FreeSurface accepts null, which covers
    // a failed creation.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(sized.data(), key.width, key.height, 32,
                                                         key.width * 4, SDL_PIXELFORMAT_RGBA32);
    // Nearest texels, exactly what a scaled copy would have shown.
    const bool stretched =
        from != nullptr && to != nullptr && SDL_SoftStretch(from, nullptr, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return stretched ? sized : std::vector<std::uint8_t>{};
}

const SdlRenderer::Uploaded* SdlRenderer::textureFor(const engine::Texture& texture,
                                                     const VariantKey& key) {
    if (const auto found = textures_.find(key); found != textures_.end()) {
        found->second.lastFrame = frame_;
        return &found->second;
    }
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    const auto& source = texture.getPixels();
    if (width <= 0 || height <= 0 ||
        source.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return nullptr;
    }
    const std::vector<std::uint8_t> pixels = variantPixels(texture, key);
    if (pixels.empty()) {
        return nullptr;
    }
    const int uploadWidth = key.width != 0 ? key.width : key.transposed ? height : width;
    const int uploadHeight = key.height != 0 ? key.height : key.transposed ? width : height;
    bool opaque = true;
    for (std::size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4) {
        opaque = pixels[alpha] == 255;
    }
    // Formats the software renderer copies fastest into a window: opaque images in the
    // output's own format, the rest with their alpha beside the colour.
    const Uint32 format = opaque ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888};
    SDL_Texture* uploaded = adopted(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, uploadWidth, uploadHeight));
    if (uploaded == nullptr) {
        log_.warnf("texture \"%s\" could not be uploaded: %s", texture.getName().c_str(),
                   SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> converted(pixels.size());
    SDL_ConvertPixels(uploadWidth, uploadHeight, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                      uploadWidth * 4, format, converted.data(), uploadWidth * 4);
    SDL_UpdateTexture(uploaded, nullptr, converted.data(), uploadWidth * 4);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    return &textures_.emplace(key, Uploaded{uploaded, frame_, opaque}).first->second;
}

// Counts the frames in a row that asked for this key, not the draws: ten sprites of one size in a
// frame add one. A skipped frame starts the count again at 1, so a size that changes with each
// frame never earns a variant of its own.
bool SdlRenderer::isSteadySize(const VariantKey& key) {
    SizeStreak& streak = sizeStreaks_[key];
    if (streak.lastFrame + 1 == frame_) {
        ++streak.frames;
    } else if (streak.lastFrame != frame_) {
        streak.frames = 1;
    }
    streak.lastFrame = frame_;
    return streak.frames >= kSteadyFramesBeforeResize;
}

// Design space is y-up and the output y-down, hence the subtraction. With a scale of 2 and an
// output height of 960, the design point (10, 20) lands at (20, 920).
SDL_FPoint SdlRenderer::toOutput(engine::Vec2 designPoint) const {
    return {designPoint.x * scaleX_, outputHeight_ - designPoint.y * scaleY_};
}

namespace {

// Turns by whole quarters leave the sine or cosine of the angle a rounding error away from
// zero; closer than this (relative to the scale) counts as zero.
constexpr float kTurnTolerance = 1e-5f;

bool negligible(float value, float scale) {
    return std::abs(value) <= kTurnTolerance * scale;
}

} // namespace

// Clears rounding leftovers so that the exact zero tests below can choose the route. A quarter
// turn at scale 1 may leave about 4e-8 in a and d; the four magnitudes add up to 2, the limit is
// 2e-5, and both become 0. A turn of one degree leaves 0.017 and stays as it is.
engine::AffineTransform SdlRenderer::snapped(const engine::AffineTransform& t) {
    const float scale = std::abs(t.a) + std::abs(t.b) + std::abs(t.c) + std::abs(t.d);
    engine::AffineTransform snap = t;
    if (negligible(t.b, scale) && negligible(t.c, scale)) {
        snap.b = 0.0f;
        snap.c = 0.0f;
    } else if (negligible(t.a, scale) && negligible(t.d, scale)) {
        snap.a = 0.0f;
        snap.d = 0.0f;
    }
    return snap;
}

// The other two factors must not be zero either, so an item squashed flat counts neither as
// aligned nor as quarter-turned.
bool SdlRenderer::isAxisAligned(const engine::AffineTransform& t) {
    return t.b == 0.0f && t.c == 0.0f && t.a != 0.0f && t.d != 0.0f;
}

bool SdlRenderer::isQuarterTurned(const engine::AffineTransform& t) {
    return t.a == 0.0f && t.d == 0.0f && t.b != 0.0f && t.c != 0.0f;
}

// Two opposite corners describe the rectangle only if its sides run along the axes, so callers
// pass aligned transforms. Taking the minimum and the absolute difference copes with mirroring and
// with the flipped y axis.
SDL_FRect SdlRenderer::outputRect(engine::Size size, const engine::AffineTransform& toWorld) const {
    const SDL_FPoint first = toOutput(toWorld.apply({0.0f, 0.0f}));
    const SDL_FPoint second = toOutput(toWorld.apply({size.width, size.height}));
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(second.x - first.x),
            std::abs(second.y - first.y)};
}

void SdlRenderer::pushQuad(SDL_Texture* texture, const engine::Rect& uv, engine::Size size,
                           const engine::AffineTransform& toWorld, engine::Color4B color) {
    const engine::Rect bounds = toWorld.applyToRect({0.0f, 0.0f, size.width, size.height});
    const SDL_FPoint topLeft = toOutput({bounds.minX(), bounds.maxY()});
    const SDL_FPoint bottomRight = toOutput({bounds.maxX(), bounds.minY()});
    if (isOffOutput({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y})) {
        return;
    }
    const SDL_Color tint = toSdl(color);
    Call call;
    call.kind = Call::Kind::Triangles;
    call.texture = texture;
    call.firstVertex = callVertices_.size();
    // The item's space is y-up with its origin at the bottom left; textures are y-down.
    const float left = uv.minX();
    const float right = uv.maxX();
    const float top = uv.minY();
    const float bottom = uv.maxY();
    const float width = size.width;
    const float height = size.height;
    callVertices_.push_back({toOutput(toWorld.apply({0.0f, 0.0f})), tint, {left, bottom}});
    callVertices_.push_back({toOutput(toWorld.apply({width, 0.0f})), tint, {right, bottom}});
    callVertices_.push_back({toOutput(toWorld.apply({width, height})), tint, {right, top}});
    callVertices_.push_back({toOutput(toWorld.apply({0.0f, height})), tint, {left, top}});
    // SDL's software renderer takes two triangles that make a screen-aligned rectangle for a
    // plain copy and loses quarter turns and mirrorings on the way; a fan of four around the
    // centre never looks like one.
    if (isAxisAligned(toWorld) || isQuarterTurned(toWorld)) {
        callVertices_.push_back({toOutput(toWorld.apply({width / 2.0f, height / 2.0f})),
                                 tint,
                                 {(left + right) / 2.0f, (top + bottom) / 2.0f}});
    }
    call.vertexCount = callVertices_.size() - call.firstVertex;
    const std::uint64_t serial = serialOf(texture);
    words_ = {static_cast<std::uint32_t>(call.kind), static_cast<std::uint32_t>(serial),
              static_cast<std::uint32_t>(serial >> 32)};
    float minX = callVertices_[call.firstVertex].position.x;
    float maxX = minX;
    float minY = callVertices_[call.firstVertex].position.y;
    float maxY = minY;
    for (std::size_t i = call.firstVertex; i < callVertices_.size(); ++i) {
        const SDL_Vertex& vertex = callVertices_[i];
        words_.insert(words_.end(),
                      {bitsOf(vertex.position.x), bitsOf(vertex.position.y), packed(vertex.color),
                       bitsOf(vertex.tex_coord.x), bitsOf(vertex.tex_coord.y)});
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    call.bounds = pixelsTouched({minX, minY, maxX - minX, maxY - minY});
    addCall(call, words_);
}

// SDL rounds a rectangle with fractions to whole pixels its own way: such a one is trusted to
// replace only the pixels a whole pixel inside its edges.
SDL_Rect SdlRenderer::pixelsReplaced(const SDL_FRect& rect) const {
    const auto clamped = [](float value, float limit) {
        return std::clamp(value, -limit - 64.0f, 2.0f * limit + 64.0f);
    };
    const float left = clamped(rect.x, outputWidth_);
    const float top = clamped(rect.y, outputHeight_);
    const float right = clamped(rect.x + rect.w, outputWidth_);
    const float bottom = clamped(rect.y + rect.h, outputHeight_);
    const bool whole = left == std::floor(left) && top == std::floor(top) &&
                       right == std::floor(right) && bottom == std::floor(bottom);
    const int inset = whole ? 0 : 1;
    const int x = static_cast<int>(std::ceil(left)) + inset;
    const int y = static_cast<int>(std::ceil(top)) + inset;
    const int w = static_cast<int>(std::floor(right)) - inset - x;
    const int h = static_cast<int>(std::floor(bottom)) - inset - y;
    return w > 0 && h > 0 ? SDL_Rect{x, y, w, h} : SDL_Rect{};
}

SDL_Rect SdlRenderer::pixelsTouched(const SDL_FRect& rect) const {
    // Far outside the output the numbers are kept in range; only what is inside counts.
    const auto clamped = [](float value, float limit) {
        return std::clamp(value, -limit - 64.0f, 2.0f * limit + 64.0f);
    };
    const int left = static_cast<int>(std::floor(clamped(rect.x, outputWidth_))) - kBoundsMargin;
    const int top = static_cast<int>(std::floor(clamped(rect.y, outputHeight_))) - kBoundsMargin;
    const int right =
        static_cast<int>(std::ceil(clamped(rect.x + rect.w, outputWidth_))) + kBoundsMargin;
    const int bottom =
        static_cast<int>(std::ceil(clamped(rect.y + rect.h, outputHeight_))) + kBoundsMargin;
    return {left, top, right - left, bottom - top};
}

void SdlRenderer::addCall(const Call& call, std::span<const std::uint32_t> words) {
    calls_.push_back(call);
    drawn_.add(words, call.bounds);
}

void SdlRenderer::addCopy(SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to,
                          SDL_RendererFlip flip, engine::Color4B modulate, bool replaces) {
    Call call;
    call.kind = Call::Kind::Copy;
    call.texture = texture;
    call.from = from;
    call.to = to;
    call.flip = flip;
    call.color = toSdl(modulate);
    call.blend = replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.bounds = pixelsTouched(to);
    call.replaced = replaces ? pixelsReplaced(to) : SDL_Rect{};
    const std::uint64_t serial = serialOf(texture);
    const std::uint32_t words[] = {static_cast<std::uint32_t>(call.kind),
                                   static_cast<std::uint32_t>(serial),
                                   static_cast<std::uint32_t>(serial >> 32),
                                   static_cast<std::uint32_t>(from.x),
                                   static_cast<std::uint32_t>(from.y),
                                   static_cast<std::uint32_t>(from.w),
                                   static_cast<std::uint32_t>(from.h),
                                   bitsOf(to.x),
                                   bitsOf(to.y),
                                   bitsOf(to.w),
                                   bitsOf(to.h),
                                   static_cast<std::uint32_t>(flip),
                                   packed(call.color),
                                   static_cast<std::uint32_t>(call.blend)};
    addCall(call, words);
}

// A rectangle that merely touches the border from outside shares no pixel with the output and
// counts as off.
bool SdlRenderer::isOffOutput(const SDL_FRect& rect) const {
    return rect.x >= outputWidth_ || rect.y >= outputHeight_ || rect.x + rect.w <= 0.0f ||
           rect.y + rect.h <= 0.0f;
}

void SdlRenderer::copy(const engine::Texture& texture, bool transpose, const SDL_Rect& from,
                       engine::Size size, const engine::AffineTransform& toWorld,
                       engine::Color4B tint) {
    SDL_FRect to = outputRect(size, toWorld);
    // The play scene parks its unused pieces far off-screen; they cost nothing here.
    if (isOffOutput(to)) {
        return;
    }
    const Uploaded* uploaded = textureFor(texture, {texture.getId(), transpose, 0, 0});
    if (uploaded == nullptr) {
        return;
    }
    SDL_Rect part = from;
    engine::Color4B modulate = tint;
    // A whole image shown steadily at a size other than its own (every sprite of a squeezed
    // layer) or with a tint (every shadow) is copied from a copy made that way: an unscaled,
    // untinted copy is several times cheaper for the software renderer, with the same texels.
    const int width = static_cast<int>(std::lround(to.w));
    const int height = static_cast<int>(std::lround(to.h));
    const int naturalWidth = transpose ? texture.getPixelsHigh() : texture.getPixelsWide();
    const int naturalHeight = transpose ? texture.getPixelsWide() : texture.getPixelsHigh();
    const bool whole =
        from.x == 0 && from.y == 0 && from.w == naturalWidth && from.h == naturalHeight;
    const bool resized = width != from.w || height != from.h;
    const std::uint32_t packed = static_cast<std::uint32_t>(tint.r) << 24 |
                                 static_cast<std::uint32_t>(tint.g) << 16 |
                                 static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
    if (whole && width > 0 && height > 0 && (resized || packed != 0xffffffffu)) {
        const VariantKey made{texture.getId(), transpose, resized ? width : 0, resized ? height : 0,
                              packed};
        if (isSteadySize(made)) {
            if (const Uploaded* variant = textureFor(texture, made)) {
                uploaded = variant;
                modulate = {255, 255, 255, 255};
                part = {0, 0, width, height};
                to = {std::round(to.x), std::round(to.y), static_cast<float>(width),
                      static_cast<float>(height)};
            }
        }
    }
    int flip = SDL_FLIP_NONE;
    if (toWorld.a < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (toWorld.d < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    addCopy(uploaded->texture, part, to, static_cast<SDL_RendererFlip>(flip), modulate,
            uploaded->opaque && modulate.a == 255);
}

void SdlRenderer::drawTexture(const engine::Texture& texture, const engine::Rect& source,
                              const engine::AffineTransform& itemToWorld, engine::Color4B tint) {
    if (tint.a == 0 || source.size.width <= 0.0f || source.size.height <= 0.0f) {
        return;
    }
    const engine::AffineTransform toWorld = snapped(itemToWorld);
    // Upright, mirrored and quarter-turned items (every piece at rest) are plain copies: exact
    // texels and by far the fastest path of the software renderer.
    if (isAxisAligned(toWorld)) {
        const SDL_Rect from{static_cast<int>(std::lround(source.origin.x)),
                            static_cast<int>(std::lround(source.origin.y)),
                            static_cast<int>(std::lround(source.size.width)),
                            static_cast<int>(std::lround(source.size.height))};
        copy(texture, false, from, source.size, toWorld, tint);
        return;
    }
    if (isQuarterTurned(toWorld) && coversWhole(source, texture)) {
        // The transposed image with the item's axes swapped.
        const engine::AffineTransform swapped{toWorld.c, 0.0f,       0.0f,
                                              toWorld.b, toWorld.tx, toWorld.ty};
        const engine::Size size{source.size.height, source.size.width};
        copy(texture, true, {0, 0, texture.getPixelsHigh(), texture.getPixelsWide()}, size, swapped,
             tint);
        return;
    }
    // Asked for even when a steady copy is drawn instead: it keeps the plain upload fresh for the
    // fallback and turns away images without width or height before the divisions below.
    const Uploaded* uploaded = textureFor(texture, {texture.getId(), false, 0, 0});
    if (uploaded == nullptr) {
        return;
    }
    const float width = static_cast<float>(texture.getPixelsWide());
    const float height = static_cast<float>(texture.getPixelsHigh());
    // Triangles take texture positions as fractions: an origin of 32 in an image 128 wide becomes
    // 0.25.
    const engine::Rect uv{source.origin.x / width, source.origin.y / height,
                          source.size.width / width, source.size.height / height};
    if (!steadyCopies_ || !drawSteadyCopy(texture, source, uv, toWorld, tint)) {
        pushQuad(uploaded->texture, uv, source.size, toWorld, tint);
    }
}

bool SdlRenderer::drawSteadyCopy(const engine::Texture& texture, const engine::Rect& source,
                                 const engine::Rect& uv, const engine::AffineTransform& toWorld,
                                 engine::Color4B tint) {
    const PlacedKey key{texture.getId(),
                        {bitsOf(source.origin.x), bitsOf(source.origin.y),
                         bitsOf(source.size.width), bitsOf(source.size.height)},
                        {bitsOf(toWorld.a), bitsOf(toWorld.b), bitsOf(toWorld.c), bitsOf(toWorld.d),
                         bitsOf(toWorld.tx), bitsOf(toWorld.ty)},
                        static_cast<std::uint32_t>(tint.r) << 24 |
                            static_cast<std::uint32_t>(tint.g) << 16 |
                            static_cast<std::uint32_t>(tint.b) << 8 | tint.a};
    Placed& placed = placed_[key];
    if (placed.lastFrame + 1 == frame_) {
        ++placed.frames;
    } else if (placed.lastFrame != frame_) {
        placed.frames = 1;
    }
    placed.lastFrame = frame_;
    if (placed.texture == nullptr &&
        !makeSteadyCopy(placed, texture, uv, source.size, toWorld, tint)) {
        return false;
    }
    addCopy(placed.texture, {0, 0, placed.at.w, placed.at.h},
            {static_cast<float>(placed.at.x), static_cast<float>(placed.at.y),
             static_cast<float>(placed.at.w), static_cast<float>(placed.at.h)},
            SDL_FLIP_NONE, {255, 255, 255, 255}, false);
    calls_.back().pixelForPixel = true;
    return true;
}

namespace {

// Made transparent with plain stores: SDL's fill writes past the caches, and the painter and
// then the copy of the picture would read every pixel of it back from memory.
void clearPicture(SDL_Surface& image) {
    auto* rows = static_cast<std::uint8_t*>(image.pixels);
    for (int y = 0; y < image.h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * image.pitch);
        std::fill_n(row, image.w, 0u);
    }
}

} // namespace

// Painted with the very triangles the item would be drawn with, moved by whole output pixels,
// into a transparent image without blending, so that copying that image over the frame later
// blends the same texels into the same pixels.
bool SdlRenderer::makeSteadyCopy(Placed& placed, const engine::Texture& texture,
                                 const engine::Rect& uv, engine::Size size,
                                 const engine::AffineTransform& toWorld, engine::Color4B tint) {
    const engine::Rect bounds = toWorld.applyToRect({0.0f, 0.0f, size.width, size.height});
    const SDL_FPoint topLeft = toOutput({bounds.minX(), bounds.maxY()});
    const SDL_FPoint bottomRight = toOutput({bounds.maxX(), bounds.minY()});
    const int left = static_cast<int>(std::floor(std::max(topLeft.x, 0.0f)));
    const int top = static_cast<int>(std::floor(std::max(topLeft.y, 0.0f)));
    const int right = static_cast<int>(std::ceil(std::min(bottomRight.x, outputWidth_)));
    const int bottom = static_cast<int>(std::ceil(std::min(bottomRight.y, outputHeight_)));
    if (right <= left || bottom <= top) {
        return false;
    }
    const int width = right - left;
    const int height = bottom - top;
    const float dx = static_cast<float>(left);
    const float dy = static_cast<float>(top);
    const SDL_Color color = toSdl(tint);
    const auto corner = [&](engine::Vec2 at, SDL_FPoint texel) {
        const SDL_FPoint out = toOutput(toWorld.apply(at));
        return SDL_Vertex{{out.x - dx, out.y - dy}, color, texel};
    };
    const SDL_Vertex corners[] = {corner({0.0f, 0.0f}, {uv.minX(), uv.maxY()}),
                                  corner({size.width, 0.0f}, {uv.maxX(), uv.maxY()}),
                                  corner({size.width, size.height}, {uv.maxX(), uv.minY()}),
                                  corner({0.0f, size.height}, {uv.minX(), uv.minY()})};
    const int order[] = {0, 1, 2, 0, 2, 3};
    SDL_Texture* picture = pictureOfSize(width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (picture == nullptr || SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) {
        keepSparePicture(picture);
        return false;
    }
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                            SDL_PIXELFORMAT_ARGB8888);
    bool drawn = false;
    if (image != nullptr) {
        clearPicture(*image);
        drawn = paintTriangles(texture, corners, order, image) ||
                paintWithSdl(texture, corners, order, image);
        SDL_FreeSurface(image);
    }
    SDL_UnlockTexture(picture);
    if (!drawn) {
        keepSparePicture(picture);
        return false;
    }
    placed.texture = picture;
    placed.at = {left, top, width, height};
    return true;
}

// What the painter leaves to SDL, painted by a software renderer of its own.
bool SdlRenderer::paintWithSdl(const engine::Texture& texture, std::span<const SDL_Vertex> corners,
                               std::span<const int> order, SDL_Surface* image) {
    SDL_Renderer* painter = SDL_CreateSoftwareRenderer(image);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.getPixels().data()), texture.getPixelsWide(),
        texture.getPixelsHigh(), 32, texture.getPixelsWide() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* sourceTexture = painter != nullptr && source != nullptr
                                     ? SDL_CreateTextureFromSurface(painter, source)
                                     : nullptr;
    bool drawn = false;
    if (sourceTexture != nullptr) {
        SDL_SetTextureBlendMode(sourceTexture, SDL_BLENDMODE_NONE);
        drawn = SDL_RenderGeometry(painter, sourceTexture, corners.data(),
                                   static_cast<int>(corners.size()), order.data(),
                                   static_cast<int>(order.size())) == 0;
        SDL_RenderFlush(painter);
        SDL_DestroyTexture(sourceTexture);
    }
    if (painter != nullptr) {
        SDL_DestroyRenderer(painter);
    }
    SDL_FreeSurface(source);
    return drawn;
}

void SdlRenderer::drawSolidRect(engine::Size size, const engine::AffineTransform& rectToWorld,
                                engine::Color4B color) {
    if (color.a == 0 || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    const engine::AffineTransform toWorld = snapped(rectToWorld);
    if (!isAxisAligned(toWorld)) {
        pushQuad(nullptr, {}, size, toWorld, color);
        return;
    }
    const SDL_FRect rect = outputRect(size, toWorld);
    if (isOffOutput(rect)) {
        return;
    }
    Call call;
    call.kind = Call::Kind::Fill;
    call.to = rect;
    call.color = toSdl(color);
    call.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.bounds = pixelsTouched(rect);
    call.replaced = color.a == 255 ? pixelsReplaced(rect) : SDL_Rect{};
    const std::uint32_t words[] = {static_cast<std::uint32_t>(call.kind),
                                   bitsOf(rect.x),
                                   bitsOf(rect.y),
                                   bitsOf(rect.w),
                                   bitsOf(rect.h),
                                   packed(call.color),
                                   static_cast<std::uint32_t>(call.blend)};
    addCall(call, words);
}

namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.w > 0 && outer.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

// The last call that replaces the whole of `area`: nothing before it shows there. The
// number of calls when there is none, and the clear shows where nothing is drawn.
std::size_t SdlRenderer::firstCallSeenIn(const SDL_Rect& area) const {
    for (std::size_t i = calls_.size(); i-- > 0;) {
        if (contains(calls_[i].replaced, area)) {
            return i;
        }
    }
    return calls_.size();
}

// Every call, or, with `clip`, every call that touches it, clipped to it, from the last one
// that hides everything before it; the clear first where none does. Besides saving the work,
// leaving out the clear keeps SDL's fill, which writes past the processor's caches, from
// making every copy over it read its pixels back from memory.
void SdlRenderer::drawCalls(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    const SDL_Rect whole{0, 0, static_cast<int>(outputWidth_), static_cast<int>(outputHeight_)};
    std::size_t first = firstCallSeenIn(clip != nullptr ? *clip : whole);
    if (first == calls_.size()) {
        first = 0;
        SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b,
                               clearColor_.a);
        if (clip != nullptr) {
            // A clear would ignore the clip.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, clip);
        } else {
            SDL_RenderClear(renderer_);
        }
    }
    for (std::size_t i = first; i < calls_.size(); ++i) {
        if (clip == nullptr || SDL_HasIntersection(&calls_[i].bounds, clip)) {
            makeCall(calls_[i]);
        }
    }
    flushTriangles();
    batchTexture_ = nullptr;
}

void SdlRenderer::makeCall(const Call& call) {
    if (call.kind == Call::Kind::Triangles) {
        if (call.texture != batchTexture_) {
            flushTriangles();
            batchTexture_ = call.texture;
        }
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(),
                         callVertices_.begin() + static_cast<std::ptrdiff_t>(call.firstVertex),
                         callVertices_.begin() +
                             static_cast<std::ptrdiff_t>(call.firstVertex + call.vertexCount));
        if (call.vertexCount == 4) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                indices_.push_back(first + corner);
            }
        } else {
            for (const int corner : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) {
                indices_.push_back(first + corner);
            }
        }
        return;
    }
    flushTriangles();
    if (call.kind == Call::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer_, call.blend);
        SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b, call.color.a);
        SDL_RenderFillRectF(renderer_, &call.to);
        return;
    }
    SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
    SDL_SetTextureAlphaMod(call.texture, call.color.a);
    SDL_SetTextureBlendMode(call.texture, call.blend);
    if (call.pixelForPixel) {
        const SDL_Rect to{static_cast<int>(call.to.x), static_cast<int>(call.to.y),
                          static_cast<int>(call.to.w), static_cast<int>(call.to.h)};
        SDL_RenderCopy(renderer_, call.texture, &call.from, &to);
        return;
    }
    SDL_RenderCopyExF(renderer_, call.texture, &call.from, &call.to, 0.0, nullptr, call.flip);
}

void SdlRenderer::flushTriangles() {
    if (indices_.empty()) {
        return;
    }
    // Copies may have left their tint and blending on the texture; here the vertices tint.
    if (batchTexture_ != nullptr) {
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
        SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
        log_.warnf("drawing failed: %s", SDL_GetError());
    }
    vertices_.clear();
    indices_.clear();
}

bool SdlRenderer::makeCanvas(int width, int height) {
    const Uint32 format = opaqueFormat_;
    if (canvas_ != nullptr && canvasWidth_ == width && canvasHeight_ == height &&
        canvasFormat_ == format) {
        return true;
    }
    if (canvas_ != nullptr) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
    }
    if (width <= 0 || height <= 0) {
        return false;
    }
    canvas_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (canvas_ == nullptr) {
        log_.logf("frames are drawn whole: no picture of the output to keep (%s)", SDL_GetError());
        keepsCanvas_ = false;
        return false;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    canvasWidth_ = width;
    canvasHeight_ = height;
    canvasFormat_ = format;
    canvasFresh_ = true;
    return true;
}

// The frame's own clear stays within the viewport, or is left out under an opaque image; the
// bars around a smaller viewport are cleared on the window itself.
void SdlRenderer::clearBars() {
    if (!barsShown_) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawFrame() {
    const int width = static_cast<int>(outputWidth_);
    const int height = static_cast<int>(outputHeight_);
    if (keepsCanvas_ && makeCanvas(width, height) && SDL_SetRenderTarget(renderer_, canvas_) != 0) {
        log_.logf("frames are drawn whole: the picture of the output cannot be drawn on (%s)",
                  SDL_GetError());
        keepsCanvas_ = false;
    }
    if (!keepsCanvas_ || canvas_ == nullptr) {
        clearBars();
        drawCalls(nullptr);
        redrawnShare_ = 1.0;
        return;
    }
    const bool sameClear = clearColor_.r == lastClearColor_.r &&
                           clearColor_.g == lastClearColor_.g &&
                           clearColor_.b == lastClearColor_.b && clearColor_.a == lastClearColor_.a;
    const SDL_Rect whole{0, 0, width, height};
    const std::vector<SDL_Rect> changed = canvasFresh_ || !sameClear
                                              ? std::vector<SDL_Rect>{whole}
                                              : changedRegions(lastDrawn_, drawn_, width, height);
    long long area = 0;
    for (const SDL_Rect& region : changed) {
        const bool all = SDL_RectEquals(&region, &whole) == SDL_TRUE;
        drawCalls(all ? nullptr : &region);
        area += static_cast<long long>(region.w) * region.h;
    }
    redrawnShare_ = static_cast<double>(area) / (static_cast<double>(width) * height);
    canvasFresh_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    clearBars();
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
}

void SdlRenderer::endFrame() {
    drawFrame();
    lastClearColor_ = clearColor_;
    std::swap(drawn_, lastDrawn_);
    if (!screenshotPath_.empty()) {
        saveRequestedScreenshot();
    }
    SDL_RenderPresent(renderer_);
}

SDL_Surface* SdlRenderer::captureRedrawnWhole() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* whole =
        SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (whole == nullptr) {
        return nullptr;
    }
    SDL_Surface* output = nullptr;
    if (SDL_SetRenderTarget(renderer_, whole) == 0) {
        drawCalls(nullptr);
        output = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (output != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                      output->pixels, output->pitch) != 0) {
            SDL_FreeSurface(output);
            output = nullptr;
        }
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_DestroyTexture(whole);
    return output;
}

void SdlRenderer::saveRequestedScreenshot() {
    const std::string path = std::exchange(screenshotPath_, {});
    SDL_Surface* shot = captureOutput();
    screenshotError_.clear();
    if (shot == nullptr || !savePng(shot, path)) {
        screenshotError_ = SDL_GetError();
        if (screenshotError_.empty()) {
            screenshotError_ = "could not be written";
        }
        log_.warnf("screenshot \"%s\" could not be written: %s", path.c_str(),
                   screenshotError_.c_str());
    }
    SDL_FreeSurface(shot);
}

SDL_Surface* SdlRenderer::captureOutput() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* output =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (output == nullptr) {
        return nullptr;
    }
    // SDL reads within the viewport; the window shows the bars too.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderSetViewport(renderer_, nullptr);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                           output->pixels, output->pitch) == 0;
    SDL_RenderSetViewport(renderer_, &viewport);
    if (!read) {
        SDL_FreeSurface(output);
        return nullptr;
    }
    return output;
}

bool SdlRenderer::savePng(SDL_Surface* surface, const std::string& path) {
    return surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
}

} // namespace platform

// What SdlRenderer puts on the screen: the design space's orientation and exact-fit stretch,
// transforms, tints and opacity, and the lifetime of uploaded textures. Drawn with SDL's
// software renderer into a plain surface, so no window or display is needed.

#include "mended_frame.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using engine::AffineTransform;
using engine::Color4B;
using engine::Texture;
using platform::SdlRenderer;

namespace {

struct Pixel {
    int r, g, b;
};

class SdlRendererTest : public ::testing::Test {
protected:
    void TearDown() override {
        renderer_.reset();
        for (Texture* texture : textures_) {
            texture->release();
        }
        if (sdl_ != nullptr) {
            SDL_DestroyRenderer(sdl_);
        }
        SDL_FreeSurface(target_);
        engine::Director::destroyInstance();
    }

    // An output of `width` x `height` pixels showing a design space of `design`.
    void makeOutput(int width, int height, engine::Size design) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        log_.setEchoToStderr(false);
        renderer_ =
            std::make_unique<SdlRenderer>(sdl_, design, log_, [this] { return cacheCount_; });
        // As the front end tells it the window's format.
        renderer_->setOutputFormat(target_->format->format);
    }

    // A texture whose rows, from the top, have the given colours.
    Texture* stripes(int width, const std::vector<Color4B>& rows) {
        std::vector<std::uint8_t> rgba;
        for (const Color4B& row : rows) {
            for (int x = 0; x < width; ++x) {
                rgba.insert(rgba.end(), {row.r, row.g, row.b, row.a});
            }
        }
        Texture* texture =
            Texture::createWithPixels("stripes", width, static_cast<int>(rows.size()), rgba);
        texture->retain();
        textures_.push_back(texture);
        return texture;
    }

    Pixel at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

    int mendedDifferingFromWhole() const {
        return platformtest::mendedBytesDifferingFromWhole(*renderer_);
    }

    static void expectNear(Pixel got, Pixel want, int tolerance = 3) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }

    engine::DebugLog log_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::vector<Texture*> textures_;
    std::size_t cacheCount_ = 0;
};

const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kWhite{255, 255, 255, 255};

TEST_F(SdlRendererTest, DesignSpaceIsYUpAndStretchedOverTheOutputAxisByAxis) {
    // Design 200 x 100 on 400 x 50 pixels: x doubles, y halves.
    makeOutput(400, 50, {200, 100});
    Texture* texture = stripes(2, {kRed, kBlue}); // red on top
    renderer_->beginFrame();
    // The 2 x 2 image stretched over design (20..60, 10..50).
    const AffineTransform place{20, 0, 0, 20, 20, 10};
    renderer_->drawTexture(*texture, {0, 0, 2, 2}, place, kWhite);
    renderer_->endFrame();

    // Output x 40..120; design y 10..50 is output rows 25..45, the upper half red.
    expectNear(at(80, 30), {255, 0, 0});
    expectNear(at(80, 40), {0, 0, 255});
    expectNear(at(30, 30), {0, 0, 0});  // left of the item
    expectNear(at(130, 30), {0, 0, 0}); // right of it
    expectNear(at(80, 20), {0, 0, 0});  // above it
    expectNear(at(80, 47), {0, 0, 0});  // below it
}

TEST_F(SdlRendererTest, SourceRectanglesPickTheirPartOfTheTexture) {
    makeOutput(100, 100, {100, 100});
    Texture* texture = stripes(4, {kRed, kBlue, kRed, kBlue});
    renderer_->beginFrame();
    // Only the second row (blue), one texel high, drawn 40 x 40.
    renderer_->drawTexture(*texture, {0, 1, 4, 1}, {10, 0, 0, 40, 10, 10}, kWhite);
    renderer_->endFrame();
    expectNear(at(30, 89), {0, 0, 255});
    expectNear(at(30, 61), {0, 0, 255});
    expectNear(at(30, 45), {0, 0, 0});
}

TEST_F(SdlRendererTest, RotationAndSkewComeFromTheTransform) {
    makeOutput(200, 200, {200, 200});
    renderer_->beginFrame();
    // 100 x 10, turned a quarter turn clockwise about its own origin placed at (100, 150):
    // in the y-up design space it then runs downwards from there.
    const float turn = static_cast<float>(M_PI / 2);
    const AffineTransform rotated{
        std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn), 100, 150};
    renderer_->drawSolidRect({100, 10}, rotated, kRed);
    // A square skewed along x: its top edge shifted 50 to the right.
    renderer_->drawSolidRect({20, 50}, {1, 0, 1, 1, 10, 10}, kBlue);
    renderer_->endFrame();

    // Design (105, 100) is output (105, 100); design (105, 150) is output row 50.
    expectNear(at(105, 100), {255, 0, 0});
    expectNear(at(105, 60), {255, 0, 0});
    expectNear(at(150, 150), {0, 0, 0});
    // The skewed square: near its base it covers x 10..30, near its top x 58..78.
    expectNear(at(15, 188), {0, 0, 255});
    expectNear(at(70, 142), {0, 0, 255});
    expectNear(at(15, 142), {0, 0, 0});
}

TEST_F(SdlRendererTest, MirroredAndQuarterTurnedImagesKeepTheirCorners) {
    makeOutput(200, 200, {200, 200});
    // 64 x 64 in four quadrants: red top left, green top right, blue bottom left, white.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color4B quadrant[] = {kRed, {0, 255, 0, 255}, kBlue, kWhite};
            const Color4B c = quadrant[(y >= 32 ? 2 : 0) + (x >= 32 ? 1 : 0)];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    Texture* texture = Texture::createWithPixels("quadrants", 64, 64, rgba);
    texture->retain();
    textures_.push_back(texture);

    struct Case {
        const char* name;
        float a, b, c, d;
        const char* corners; // on screen: top left, top right, bottom right, bottom left
    };
    const Case cases[] = {
        {"upright", 1, 0, 0, 1, "RGWB"},
        {"mirrored left to right", -1, 0, 0, 1, "GRBW"},
        {"mirrored top to bottom", 1, 0, 0, -1, "BWGR"},
        {"quarter turn clockwise", 0, -1, 1, 0, "BRGW"},
        {"three quarter turns", 0, 1, -1, 0, "GWBR"},
        {"half turn", -1, 0, 0, -1, "WBRG"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Centred on (100, 100): the item's own centre (32, 32) goes there.
        const AffineTransform centre{item.a,
                                     item.b,
                                     item.c,
                                     item.d,
                                     100 - (item.a * 32 + item.c * 32),
                                     100 - (item.b * 32 + item.d * 32)};
        renderer_->beginFrame();
        renderer_->drawTexture(*texture, {0, 0, 64, 64}, centre, kWhite);
        renderer_->endFrame();
        std::string seen;
        for (const auto& [x, y] : {std::pair{84, 84}, {116, 84}, {116, 116}, {84, 116}}) {
            const Pixel p = at(x, y);
            seen += p.r > 128 && p.g > 128 ? 'W' : p.r > 128 ? 'R' : p.g > 128 ? 'G' : 'B';
        }
        EXPECT_EQ(seen, item.corners);
    }
}

TEST_F(SdlRendererTest, TintAndOpacityBlendOverWhatIsBelow) {
    makeOutput(100, 100, {100, 100});
    Texture* white = stripes(1, {kWhite});
    renderer_->beginFrame();
    renderer_->drawSolidRect({100, 100}, {}, {0, 0, 255, 255});
    renderer_->drawTexture(*white, {0, 0, 1, 1}, {50, 0, 0, 100, 0, 0}, {255, 255, 0, 128});
    renderer_->drawTexture(*white, {0, 0, 1, 1}, {50, 0, 0, 100, 50, 0}, {255, 0, 0, 0});
    renderer_->endFrame();
    expectNear(at(25, 50), {128, 128, 127}, 4); // half yellow over blue
    expectNear(at(75, 50), {0, 0, 255});        // fully transparent draws nothing
}

TEST_F(SdlRendererTest, LaterItemsCoverEarlierOnesAcrossTexturesAndSolidRects) {
    makeOutput(100, 100, {100, 100});
    Texture* red = stripes(1, {kRed});
    Texture* blue = stripes(1, {kBlue});
    renderer_->beginFrame();
    renderer_->drawTexture(*red, {0, 0, 1, 1}, {60, 0, 0, 60, 0, 0}, kWhite);
    renderer_->drawSolidRect({60, 60}, {1, 0, 0, 1, 20, 20}, {0, 255, 0, 255});
    renderer_->drawTexture(*blue, {0, 0, 1, 1}, {60, 0, 0, 60, 40, 40}, kWhite);
    renderer_->drawTexture(*red, {0, 0, 1, 1}, {10, 0, 0, 10, 45, 45}, kWhite);
    renderer_->endFrame();
    expectNear(at(10, 90), {255, 0, 0});
    expectNear(at(30, 70), {0, 255, 0});
    expectNear(at(70, 30), {0, 0, 255});
    expectNear(at(50, 50), {255, 0, 0});
}

TEST_F(SdlRendererTest, UploadsEachTextureOnceAndDropsThemWhenTheCacheEmptiesOrTheyIdle) {
    makeOutput(64, 64, {64, 64});
    Texture* kept = stripes(1, {kRed});
    Texture* once = stripes(1, {kBlue});
    cacheCount_ = 2;
    renderer_ = std::make_unique<SdlRenderer>(sdl_, engine::Size{64, 64}, log_,
                                              [this] { return cacheCount_; });
    for (int frame = 0; frame < 3; ++frame) {
        renderer_->beginFrame();
        renderer_->drawTexture(*kept, {0, 0, 1, 1}, {}, kWhite);
        renderer_->drawTexture(*once, {0, 0, 1, 1}, {}, kWhite);
        renderer_->endFrame();
    }
    EXPECT_EQ(renderer_->getUploadedTextureCount(), 2u);

    cacheCount_ = 0; // the game emptied the texture cache
    renderer_->beginFrame();
    EXPECT_EQ(renderer_->getUploadedTextureCount(), 0u);
    renderer_->drawTexture(*kept, {0, 0, 1, 1}, {}, kWhite);
    renderer_->endFrame();
    EXPECT_EQ(renderer_->getUploadedTextureCount(), 1u);

    renderer_->beginFrame();
    renderer_->drawTexture(*once, {0, 0, 1, 1}, {}, kWhite);
    renderer_->endFrame();
    // Only `kept` goes on being drawn; `once` idles out.
    for (std::uint64_t frame = 0; frame <= SdlRenderer::kIdleFramesBeforeDrop + 1; ++frame) {
        renderer_->beginFrame();
        renderer_->drawTexture(*kept, {0, 0, 1, 1}, {}, kWhite);
        renderer_->endFrame();
    }
    EXPECT_EQ(renderer_->getUploadedTextureCount(), 1u);
    expectNear(at(0, 63), {255, 0, 0});
}

TEST_F(SdlRendererTest, SteadilySqueezedAndTintedImagesLookTheSameFromTheirReadyMadeCopies) {
    makeOutput(200, 100, {200, 100});
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = (x - 20) * (x - 20) + (y - 20) * (y - 20) < 18 * 18;
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 6), 200, static_cast<std::uint8_t>(y * 6),
                         static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    Texture* disc = Texture::createWithPixels("disc", 40, 40, rgba);
    disc->retain();
    textures_.push_back(disc);

    const auto frame = [&] {
        renderer_->beginFrame();
        renderer_->drawSolidRect({200, 100}, {}, {30, 60, 90, 255});
        // A squeezed shadow at half opacity and the image above it, both quarter-turned once.
        renderer_->drawTexture(*disc, {0, 0, 40, 40}, {0.75f, 0, 0, 1, 40, 30}, {0, 0, 0, 128});
        renderer_->drawTexture(*disc, {0, 0, 40, 40}, {0.75f, 0, 0, 1, 30, 30}, kWhite);
        renderer_->drawTexture(*disc, {0, 0, 40, 40}, {0, -1.5f, 1.5f, 0, 120, 90}, kWhite);
        renderer_->endFrame();
    };
    const auto picture = [&] {
        std::vector<std::uint8_t> copy(static_cast<std::size_t>(target_->pitch) * target_->h);
        std::memcpy(copy.data(), target_->pixels, copy.size());
        return copy;
    };
    frame();
    const std::vector<std::uint8_t> direct = picture();
    const std::size_t uploadsAtFirst = renderer_->getUploadedTextureCount();
    for (std::uint64_t i = 0; i < SdlRenderer::kSteadyFramesBeforeResize + 1; ++i) {
        frame();
    }
    EXPECT_GT(renderer_->getUploadedTextureCount(), uploadsAtFirst);
    const std::vector<std::uint8_t> ready = picture();
    int differing = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) {
        differing += std::abs(direct[i] - ready[i]) > 2 ? 1 : 0;
    }
    // Rounding of edge positions may move a pixel column; the picture stays the same.
    EXPECT_LT(differing, 200);
}

// Players stand at 45 degrees, some items at odd angles, tinted or faded: drawn the same way
// frame after frame they come from copies of their own, which must look like the triangles.
TEST_F(SdlRendererTest, SteadilyTurnedImagesLookTheSameFromTheirOwnCopies) {
    makeOutput(300, 150, {200, 100});
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = (x - 20) * (x - 20) + (y - 20) * (y - 20) < 18 * 18;
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 6), 200, static_cast<std::uint8_t>(y * 6),
                         static_cast<std::uint8_t>(inside ? 255 : 90)});
        }
    }
    Texture* disc = Texture::createWithPixels("disc", 40, 40, rgba);
    disc->retain();
    textures_.push_back(disc);
    const auto turned = [](float degrees, float scaleX, float x, float y) {
        const float angle = degrees * static_cast<float>(M_PI) / 180.0f;
        return AffineTransform{scaleX * std::cos(angle),
                               -std::sin(angle),
                               scaleX * std::sin(angle),
                               std::cos(angle),
                               x,
                               y};
    };
    std::uint64_t frames = 0;
    const auto frame = [&] {
        renderer_->beginFrame();
        renderer_->drawSolidRect({200, 100}, {}, {30, 60, 90, 255});
        renderer_->drawTexture(*disc, {0, 0, 40, 40}, turned(45, 0.75f, 40, 30), kWhite);
        renderer_->drawTexture(*disc, {0, 0, 40, 40}, turned(30, 1.0f, 60, 20), {0, 0, 0, 128});
        renderer_->drawTexture(*disc, {10, 5, 20, 30}, turned(-20, 1.3f, 120, 40),
                               {255, 128, 0, 200});
        // One that keeps turning, and one half off the output.
        renderer_->drawTexture(*disc, {0, 0, 40, 40},
                               turned(static_cast<float>(frames++ % 2) * 10.0f, 1, 150, 50),
                               kWhite);
        renderer_->drawTexture(*disc, {0, 0, 40, 40}, turned(45, 1, 190, 70), kWhite);
        renderer_->endFrame();
    };
    const auto picture = [&] {
        std::vector<std::uint8_t> copy(static_cast<std::size_t>(target_->pitch) * target_->h);
        std::memcpy(copy.data(), target_->pixels, copy.size());
        return copy;
    };
    frame();
    frame();
    const std::vector<std::uint8_t> direct = picture();
    for (std::uint64_t i = 0; i < 2 * SdlRenderer::kSteadyFramesBeforeResize; ++i) {
        frame();
    }
    const std::vector<std::uint8_t> fromCopies = picture();
    // Blending a copy rounds a little differently from blending triangles, by a step or two.
    int largest = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) {
        largest = std::max(largest, std::abs(direct[i] - fromCopies[i]));
    }
    EXPECT_LE(largest, 2);
}

// The clear is left out only under an opaque image that covers the whole output.
TEST_F(SdlRendererTest, WhatNoItemCoversShowsTheClearColourEveryFrame) {
    makeOutput(100, 100, {100, 100});
    renderer_->setClearColor({10, 20, 30, 255});
    Texture* red = stripes(100, std::vector<Color4B>(100, kRed));
    const auto frame = [&](const AffineTransform& at) {
        renderer_->beginFrame();
        renderer_->drawTexture(*red, {0, 0, 100, 100}, at, kWhite);
        renderer_->endFrame();
    };
    frame({});
    expectNear(at(5, 5), {255, 0, 0});
    expectNear(at(95, 95), {255, 0, 0});
    frame({1, 0, 0, 1, 50, 0});
    expectNear(at(5, 5), {10, 20, 30});
    expectNear(at(95, 95), {255, 0, 0});
    renderer_->beginFrame();
    renderer_->endFrame();
    expectNear(at(95, 95), {10, 20, 30});
}

// What an opaque image covers is drawn from it on, with nothing before it and no clear; only
// where it surely covers: SDL cuts an edge inside a pixel to a whole one, and around the image
// what is below shows. A dot crossing the edges of such images, copied as they are, scaled,
// and from ready-made copies, leaves the mended output as a frame drawn whole shows it.
TEST_F(SdlRendererTest, AnOpaqueImageHidesWhatIsDrawnBeforeItAndNothingAroundIt) {
    makeOutput(100, 100, {100, 100});
    renderer_->setClearColor({10, 20, 30, 255});
    Texture* green = stripes(100, std::vector<Color4B>(50, {0, 255, 0, 255}));
    Texture* blue = stripes(40, std::vector<Color4B>(40, kBlue));
    Texture* wideBlue = stripes(42, std::vector<Color4B>(40, kBlue));
    Texture* dot = stripes(6, std::vector<Color4B>(6, {255, 255, 255, 160}));
    struct Square {
        Texture* texture;
        float scale;
        int rightColumn;
        Pixel atRightColumn;
    };
    // 39.6 pixels wide from 30.5 on: SDL's copy ends at 69, short of its edge at 70.1. Shrunk
    // to 38, the image is copied from one made at that size, from 31 to 69.
    const Square squares[] = {{blue, 1.0f, 69, {0, 0, 255}},
                              {wideBlue, 0.99f, 69, {10, 20, 30}},
                              {blue, 0.95f, 68, {0, 0, 255}}};
    for (const Square& square : squares) {
        SCOPED_TRACE(square.scale);
        for (int frame = 0; frame < 120; ++frame) {
            renderer_->beginFrame();
            renderer_->drawTexture(*green, {0, 0, 100, 50}, {}, kWhite);
            renderer_->drawTexture(*dot, {0, 0, 6, 6}, {1, 0, 0, 1, 50.0f, 35.0f}, kWhite);
            renderer_->drawTexture(*square.texture, {0, 0, 40, 40},
                                   {square.scale, 0, 0, square.scale, 30.5f, 30.25f}, kWhite);
            const float across = 20.0f + static_cast<float>(frame) * 0.5f;
            renderer_->drawTexture(*dot, {0, 0, 6, 6}, {1, 0, 0, 1, across, 52.0f}, kWhite);
            renderer_->endFrame();
            ASSERT_EQ(mendedDifferingFromWhole(), 0) << "frame " << frame;
        }
        // Where the dot has been: the green below the square's left, the clear above it, the
        // square itself, and the column at its right edge.
        expectNear(at(28, 62), {0, 255, 0});
        expectNear(at(28, 45), {10, 20, 30});
        expectNear(at(50, 45), {0, 0, 255});
        expectNear(at(square.rightColumn, 45), square.atRightColumn);
        expectNear(at(square.rightColumn + 1, 45), {10, 20, 30});
    }
}

TEST_F(SdlRendererTest, ScreenshotsHoldTheOutputPixelForPixel) {
    // Twice as wide as the design's aspect: a design square shows as a wide rectangle, and the
    // screenshot keeps it so, as the window shows it.
    makeOutput(1024, 256, {512, 256});
    const fs::path file = fs::temp_directory_path() / "kb-sdl-renderer-shot.png";
    fs::remove(file);
    renderer_->requestScreenshot(file.string());
    EXPECT_TRUE(renderer_->hasPendingScreenshot());
    renderer_->beginFrame();
    renderer_->drawSolidRect({128, 128}, {}, kRed);
    renderer_->endFrame();
    EXPECT_FALSE(renderer_->hasPendingScreenshot());

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 256);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto pixel = [rgba](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Pixel{p[0], p[1], p[2]};
    };
    // The square at the bottom left covers 256 x 128 pixels.
    expectNear(pixel(250, 250), {255, 0, 0});
    expectNear(pixel(250, 132), {255, 0, 0});
    expectNear(pixel(262, 250), {0, 0, 0});
    expectNear(pixel(250, 124), {0, 0, 0});
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    fs::remove(file);

    // A path that cannot be written is reported, not fatal.
    renderer_->requestScreenshot("/nonexistent-dir/shot.png");
    renderer_->beginFrame();
    renderer_->endFrame();
    bool reported = false;
    for (const std::string& line : log_.lines()) {
        reported = reported || line.find("could not be written") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

} // namespace

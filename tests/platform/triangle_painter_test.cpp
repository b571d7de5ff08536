// The triangle painter against SDL's own software triangles: for every turn, squeeze, skew,
// part of the image and tint, the same pixels, byte for byte.

#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "platform/sdl/TrianglePainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using engine::Texture;

class TrianglePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::mt19937 random(7);
        std::vector<std::uint8_t> rgba(kSide * kSide * 4);
        for (std::uint8_t& byte : rgba) {
            byte = static_cast<std::uint8_t>(random());
        }
        texture_ = Texture::createWithPixels("noise", kSide, kSide, rgba);
        texture_->retain();
    }
    void TearDown() override {
        texture_->release();
        engine::Director::destroyInstance();
    }

    static SDL_Surface* blankImage() {
        SDL_Surface* image =
            SDL_CreateRGBSurfaceWithFormat(0, kImage, kImage, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(image, nullptr, 0);
        return image;
    }

    // What SDL's software renderer paints, without blending, as the renderer's own copies of
    // turned items are made.
    SDL_Surface* paintedBySdl(const std::vector<SDL_Vertex>& vertices,
                              const std::vector<int>& indices) const {
        SDL_Surface* image = blankImage();
        SDL_Renderer* painter = SDL_CreateSoftwareRenderer(image);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(texture_->getPixels().data()), kSide, kSide, 32, kSide * 4,
            SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* uploaded = SDL_CreateTextureFromSurface(painter, source);
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(painter, uploaded, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderFlush(painter);
        SDL_DestroyTexture(uploaded);
        SDL_DestroyRenderer(painter);
        SDL_FreeSurface(source);
        return image;
    }

    static constexpr int kSide = 37;
    static constexpr int kImage = 160;
    Texture* texture_ = nullptr;
};

int differingBytes(const SDL_Surface* one, const SDL_Surface* other) {
    int differing = 0;
    for (int y = 0; y < one->h; ++y) {
        const auto* a = static_cast<const std::uint8_t*>(one->pixels) + y * one->pitch;
        const auto* b = static_cast<const std::uint8_t*>(other->pixels) + y * other->pitch;
        for (int x = 0; x < one->w * 4; ++x) {
            differing += a[x] != b[x];
        }
    }
    return differing;
}

TEST_F(TrianglePainterTest, PaintsWhatSdlPaintsForAnyPlacementPartAndTint) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {0, 0, 0, 50}, {255, 128, 0, 200}, {90, 255, 255, 255}};
    int painted = 0;
    SDL_Surface* blank = blankImage();
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const float angle = unit(random) * 6.2832f;
        const float scaleX = 0.3f + 2.5f * unit(random);
        const float scaleY = 0.3f + 2.5f * unit(random);
        const float skew = round % 3 == 0 ? unit(random) - 0.5f : 0.0f;
        const float a = scaleX * std::cos(angle);
        const float b = -scaleY * std::sin(angle) + skew;
        const float c = scaleX * std::sin(angle);
        const float d = scaleY * std::cos(angle);
        // Some reach over the image's edges.
        const float tx = -20.0f + 200.0f * unit(random);
        const float ty = -20.0f + 200.0f * unit(random);
        // Part of the image or all of it.
        const float left = round % 2 == 0 ? 0.0f : std::floor(unit(random) * 10.0f) / kSide;
        const float top = round % 2 == 0 ? 0.0f : std::floor(unit(random) * 10.0f) / kSide;
        const float right = round % 2 == 0 ? 1.0f : 1.0f - std::floor(unit(random) * 10.0f) / kSide;
        const float bottom =
            round % 2 == 0 ? 1.0f : 1.0f - std::floor(unit(random) * 10.0f) / kSide;
        const SDL_Color tint = tints[round % 4];
        const float w = kSide * (right - left);
        const float h = kSide * (bottom - top);
        const auto corner = [&](float x, float y, float u, float v) {
            return SDL_Vertex{{a * x + b * y + tx, c * x + d * y + ty}, tint, {u, v}};
        };
        std::vector<SDL_Vertex> vertices = {corner(0, 0, left, top), corner(w, 0, right, top),
                                            corner(w, h, right, bottom),
                                            corner(0, h, left, bottom)};
        std::vector<int> indices = {0, 1, 2, 0, 2, 3};
        if (round % 5 == 0) {
            // Four triangles around the middle, as quarter-turned parts are drawn.
            vertices.push_back(corner(w / 2, h / 2, (left + right) / 2, (top + bottom) / 2));
            indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        }
        SDL_Surface* expected = paintedBySdl(vertices, indices);
        SDL_Surface* ours = blankImage();
        ASSERT_TRUE(platform::paintTriangles(*texture_, vertices, indices, ours));
        EXPECT_EQ(differingBytes(expected, ours), 0);
        painted += differingBytes(ours, blank) > 0;
        SDL_FreeSurface(expected);
        SDL_FreeSurface(ours);
    }
    SDL_FreeSurface(blank);
    // Most of them land on the image.
    EXPECT_GT(painted, 300);
}

TEST_F(TrianglePainterTest, LeavesToSdlWhatItCannotPaintTheSame) {
    SDL_Surface* image = blankImage();
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<SDL_Vertex> far = {
        {{0, 0}, white, {0, 0}}, {{1e6f, 0}, white, {1, 0}}, {{0, 1e6f}, white, {0, 1}}};
    EXPECT_FALSE(platform::paintTriangles(*texture_, far, std::vector<int>{0, 1, 2}, image));
    const std::vector<SDL_Vertex> near = {
        {{0, 0}, white, {0, 0}}, {{10, 0}, white, {1, 0}}, {{0, 10}, white, {0, 1}}};
    EXPECT_FALSE(platform::paintTriangles(*texture_, near, std::vector<int>{0, 1, 5}, image));
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_FALSE(platform::paintTriangles(*texture_, near, std::vector<int>{0, 1, 2}, other));
    SDL_FreeSurface(other);
    SDL_FreeSurface(image);
}

} // namespace

#pragma once

// Screenshots read back for checks of plain faults: nothing drawn, one flat colour, the same
// picture for different screens.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace fixture {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A PNG read back as RGBA bytes.
class Shot {
public:
    explicit Shot(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded != nullptr) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const auto* p =
            static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The mean over a square of `radius` around (x, y).
    Rgb meanAround(int x, int y, int radius) const {
        Rgb sum;
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Rgb p = at(x + dx, y + dy);
                sum.r += p.r;
                sum.g += p.g;
                sum.b += p.b;
                ++count;
            }
        }
        return {sum.r / count, sum.g / count, sum.b / count};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Drawn at the given size, in more than a couple of colours, not mostly black.
inline void expectPlainlyDrawn(const Shot& shot, int width = 1024, int height = 768) {
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), width);
    EXPECT_EQ(shot.height(), height);
    std::set<int> colours;
    int black = 0;
    int samples = 0;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4) {
            const Rgb p = shot.at(x, y);
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
            black += p.r + p.g + p.b < 24 ? 1 : 0;
            ++samples;
        }
    }
    EXPECT_GT(colours.size(), 20u) << "barely anything drawn";
    EXPECT_LT(black, samples / 2) << "mostly black";
}

// The share of sampled pixels in which two screenshots of one size differ clearly.
inline double difference(const Shot& one, const Shot& other) {
    int differing = 0;
    int samples = 0;
    for (int y = 0; y < one.height(); y += 4) {
        for (int x = 0; x < one.width(); x += 4) {
            differing += distance(one.at(x, y), other.at(x, y)) > 60;
            ++samples;
        }
    }
    return static_cast<double>(differing) / samples;
}

} // namespace fixture

#include "platform/sdl/TrianglePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Positions are kept in half pixels, so that pixel centres are whole numbers.
constexpr int kHalves = 2;
// Beyond these SDL's whole numbers would overflow; such triangles are left to SDL.
constexpr float kLargestPosition = 8192.0f;
constexpr std::int64_t kLargestProduct = 0x7fffffff;

struct Point {
    int x = 0;
    int y = 0;
};

std::int64_t cross(Point a, Point b, int x, int y) {
    return static_cast<std::int64_t>(b.x - a.x) * (y - a.y) -
           static_cast<std::int64_t>(b.y - a.y) * (x - a.x);
}

// The top-left rule: a pixel centre exactly on an edge belongs to the triangle only when the
// edge is a top or a left one, so two triangles sharing an edge never both paint its pixels.
bool isTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t floorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

// value / by rounded towards zero, as `value` steps by a constant: no division per pixel.
class SteppedQuotient {
public:
    SteppedQuotient(std::int64_t value, std::int64_t step, std::int64_t by)
        : by_(by), quotient_(floorDiv(value, by)), remainder_(value - quotient_ * by),
          stepQuotient_(floorDiv(step, by)), stepRemainder_(step - stepQuotient_ * by) {}

    std::int64_t truncated() const { return quotient_ + (quotient_ < 0 && remainder_ != 0); }
    void step() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= by_) {
            remainder_ -= by_;
            ++quotient_;
        }
    }

private:
    std::int64_t by_;
    std::int64_t quotient_;
    std::int64_t remainder_;
    std::int64_t stepQuotient_;
    std::int64_t stepRemainder_;
};

struct Triangle {
    Point screen[3];
    Point texel[3];
    SDL_Color tint{};
};

bool within(float value, float limit) {
    return std::isfinite(value) && std::abs(value) < limit;
}

// The triangle in whole numbers as SDL takes it: positions cut to whole pixels, texel
// coordinates cut to whole texels, the largest ones a texel in.
bool toWholeNumbers(const SDL_Vertex* corners[3], int width, int height, Triangle& triangle) {
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& corner = *corners[i];
        if (!within(corner.position.x, kLargestPosition) ||
            !within(corner.position.y, kLargestPosition) || !within(corner.tex_coord.x, 2.0f) ||
            !within(corner.tex_coord.y, 2.0f)) {
            return false;
        }
        triangle.screen[i] = {static_cast<int>(corner.position.x) * kHalves,
                              static_cast<int>(corner.position.y) * kHalves};
        triangle.texel[i] = {static_cast<int>(corner.tex_coord.x * static_cast<float>(width)),
                             static_cast<int>(corner.tex_coord.y * static_cast<float>(height))};
    }
    triangle.tint = corners[0]->color;
    Point* texel = triangle.texel;
    const int maxX = std::max({texel[0].x, texel[1].x, texel[2].x});
    const int minX = std::min({texel[0].x, texel[1].x, texel[2].x});
    const int maxY = std::max({texel[0].y, texel[1].y, texel[2].y});
    const int minY = std::min({texel[0].y, texel[1].y, texel[2].y});
    for (int i = 0; i < 3; ++i) {
        if (maxX > minX && texel[i].x == maxX) {
            --texel[i].x;
        }
        if (maxY > minY && texel[i].y == maxY) {
            --texel[i].y;
        }
    }
    return true;
}

std::uint32_t tinted(const std::uint8_t* rgba, SDL_Color tint) {
    std::uint32_t r = rgba[0];
    std::uint32_t g = rgba[1];
    std::uint32_t b = rgba[2];
    std::uint32_t a = rgba[3];
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) {
        r = r * tint.r / 255;
        g = g * tint.g / 255;
        b = b * tint.b / 255;
    }
    if (tint.a != 255) {
        a = a * tint.a / 255;
    }
    return a << 24 | r << 16 | g << 8 | b;
}

// The pixels [first, last) of a row of `width` at which every edge function, `start` at the
// row's first pixel and changing by `step` a pixel, is at least zero: found once a row rather
// than tested at every pixel of the triangle's box.
struct Span {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

Span spanInside(const std::array<std::int64_t, 3>& start, const std::array<std::int64_t, 3>& step,
                int width) {
    Span span{0, width};
    for (std::size_t i = 0; i < 3; ++i) {
        if (step[i] > 0) {
            span.first = std::max(span.first, -floorDiv(start[i], step[i]));
        } else if (step[i] < 0) {
            span.last = std::min(span.last, floorDiv(start[i], -step[i]) + 1);
        } else if (start[i] < 0) {
            return {};
        }
    }
    return span;
}

void paint(const Triangle& triangle, const engine::Texture& texture, SDL_Surface* image) {
    const Point d0 = triangle.screen[0];
    const Point d1 = triangle.screen[1];
    const Point d2 = triangle.screen[2];
    const std::int64_t signedArea = cross(d0, d1, d2.x, d2.y);
    if (signedArea == 0) {
        return;
    }
    const int minX = std::min({d0.x, d1.x, d2.x});
    const int maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y});
    const int maxY = std::max({d0.y, d1.y, d2.y});
    const SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect whole{0, 0, image->w, image->h};
    SDL_Rect rect{};
    if (!SDL_IntersectRect(&box, &whole, &rect)) {
        return;
    }
    const bool clockwise = signedArea > 0;
    const std::int64_t sign = clockwise ? 1 : -1;
    const std::int64_t area = std::abs(signedArea);
    // How each edge function changes a pixel to the right and a pixel down.
    const std::int64_t right0 = sign * (d1.y - d2.y) * kHalves;
    const std::int64_t right1 = sign * (d2.y - d0.y) * kHalves;
    const std::int64_t right2 = sign * (d0.y - d1.y) * kHalves;
    const std::int64_t down0 = sign * (d2.x - d1.x) * kHalves;
    const std::int64_t down1 = sign * (d0.x - d2.x) * kHalves;
    const std::int64_t down2 = sign * (d1.x - d0.x) * kHalves;
    const int centreX = rect.x * kHalves + 1;
    const int centreY = rect.y * kHalves + 1;
    std::int64_t row0 = sign * cross(d1, d2, centreX, centreY);
    std::int64_t row1 = sign * cross(d2, d0, centreX, centreY);
    std::int64_t row2 = sign * cross(d0, d1, centreX, centreY);
    const std::int64_t bias0 = isTopLeft(d1, d2, clockwise) ? 0 : -1;
    const std::int64_t bias1 = isTopLeft(d2, d0, clockwise) ? 0 : -1;
    const std::int64_t bias2 = isTopLeft(d0, d1, clockwise) ? 0 : -1;
    const Point s0 = triangle.texel[0];
    const Point s1 = triangle.texel[1];
    const Point s2 = triangle.texel[2];
    const std::int64_t u0 = s0.x - s2.x;
    const std::int64_t u1 = s1.x - s2.x;
    const std::int64_t v0 = s0.y - s2.y;
    const std::int64_t v1 = s1.y - s2.y;
    const std::int64_t uBase = s2.x * area;
    const std::int64_t vBase = s2.y * area;
    const int width = texture.getPixelsWide();
    const std::int64_t texels = static_cast<std::int64_t>(width) * texture.getPixelsHigh();
    const std::uint8_t* pixels = texture.getPixels().data();
    auto* out = static_cast<std::uint8_t*>(image->pixels);
    for (int y = 0; y < rect.h; ++y) {
        const Span span = spanInside({row0 + bias0, row1 + bias1, row2 + bias2},
                                     {right0, right1, right2}, rect.w);
        if (span.first < span.last) {
            const std::int64_t w0 = row0 + span.first * right0;
            const std::int64_t w1 = row1 + span.first * right1;
            SteppedQuotient u(w0 * u0 + w1 * u1 + uBase, right0 * u0 + right1 * u1, area);
            SteppedQuotient v(w0 * v0 + w1 * v1 + vBase, right0 * v0 + right1 * v1, area);
            auto* line =
                reinterpret_cast<std::uint32_t*>(out + (rect.y + y) * image->pitch) + rect.x;
            for (std::int64_t x = span.first; x < span.last; ++x) {
                const std::int64_t at =
                    std::clamp<std::int64_t>(v.truncated() * width + u.truncated(), 0, texels - 1);
                line[x] = tinted(pixels + at * 4, triangle.tint);
                u.step();
                v.step();
            }
        }
        row0 += down0;
        row1 += down1;
        row2 += down2;
    }
}

// SDL keeps these in ints; where they would overflow it paints something else.
bool fitsSdlNumbers(const Triangle& triangle) {
    const Point* d = triangle.screen;
    const std::int64_t area = std::abs(cross(d[0], d[1], d[2].x, d[2].y));
    const std::int64_t largestTexel =
        std::max({std::abs(triangle.texel[2].x), std::abs(triangle.texel[2].y)});
    return area * largestTexel <= kLargestProduct;
}

} // namespace

bool paintTriangles(const engine::Texture& texture, std::span<const SDL_Vertex> vertices,
                    std::span<const int> indices, SDL_Surface* image) {
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    if (image == nullptr || image->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_MUSTLOCK(image) || width <= 0 || height <= 0 || indices.size() % 3 != 0 ||
        texture.getPixels().size() < static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    std::vector<Triangle> triangles(indices.size() / 3);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const SDL_Vertex* corners[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = indices[i * 3 + k];
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
                return false;
            }
            corners[k] = &vertices[static_cast<std::size_t>(index)];
        }
        if (!toWholeNumbers(corners, width, height, triangles[i]) ||
            !fitsSdlNumbers(triangles[i])) {
            return false;
        }
    }
    for (const Triangle& triangle : triangles) {
        paint(triangle, texture, image);
    }
    return true;
}

} // namespace platform

/*
 * A 2D affine transform held as six floats, with operations to apply, chain and invert it and to
 * box a transformed rectangle. A default-built one is the identity.
 */
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <algorithm>

namespace engine {

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The transform that applies `first`, then this one.
    constexpr AffineTransform after(const AffineTransform& first) const {
        // Order matters: a move by 10 in x after a scale by 2 takes x = 3 to 16, while the scale
        // after the move takes it to 26.
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    constexpr AffineTransform inverted() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0 in x, has no inverse; the
        // identity is returned instead of dividing by zero.
        if (det == 0.0f) {
            return identity();
        }
        const float inv = 1.0f / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // The axis-aligned box around the transformed rectangle.
    constexpr Rect applyToRect(const Rect& r) const {
        // Any corner may become the extreme one under rotation or a flip, so four are mapped: a
        // unit square turned by 45 degrees needs a box about 1.41 wide.
        const Vec2 p0 = apply({r.minX(), r.minY()});
        const Vec2 p1 = apply({r.maxX(), r.minY()});
        const Vec2 p2 = apply({r.minX(), r.maxY()});
        const Vec2 p3 = apply({r.maxX(), r.maxY()});
        const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
        const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
        const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
        const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

} // namespace engine

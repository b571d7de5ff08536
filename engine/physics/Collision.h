#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <optional>

namespace engine {

// A body's shape placed in the world: a circle, or a box with its own axes (rotation applied).
struct WorldShape {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0.0f;    // circle
    Vec2 halfExtents;       // box, along its axes
    Vec2 axisX{1.0f, 0.0f}; // box's local x axis in the world
    Vec2 axisY{0.0f, 1.0f}; // box's local y axis in the world

    static WorldShape circle(Vec2 center, float radius);
    // Rotation in degrees, clockwise positive, as nodes turn.
    static WorldShape box(Vec2 center, Vec2 halfExtents, float rotationDegrees);

    Rect bounds() const;
};

// How two overlapping shapes meet: `normal` is the unit direction from the first shape towards
// the second, `depth` how far the second has to move along it so that they only touch.
struct Manifold {
    Vec2 normal;
    float depth = 0.0f;
};

// Shapes that only touch count as overlapping (depth 0), so a pair pushed apart to the surface
// stays in contact until it really moves away.
std::optional<Manifold> collide(const WorldShape& a, const WorldShape& b);

// The offset (x, y) turned by a clockwise rotation in degrees.
Vec2 rotateClockwise(Vec2 v, float degrees);

} // namespace engine

/*
 * Tests two placed shapes for overlap and reports the direction and distance that would separate
 * them. The entry point picks a routine by the pair of kinds, and each routine returns nothing as
 * soon as it finds a gap. Boxes carry their rotation as two unit axes, so the tests work with dot
 * products and need no angles. All comparisons let exact contact through, which yields a depth of
 * zero.
 */
#include "engine/physics/Collision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

struct SinCos {
    float sin = 0.0f;
    float cos = 1.0f;
};

// Pieces turn in quarter turns; exact values there keep a turned box's edges exactly where an
// unturned one's would be.
SinCos sinCosDegrees(float degrees) {
    // The remainder keeps the sign of its input, so -90 becomes 270 after the correction and
    // matches the exact case below. Multiples of 90 survive the reduction exactly, which is why
    // plain equality works.
    double reduced = std::fmod(static_cast<double>(degrees), 360.0);
    if (reduced < 0.0) {
        reduced += 360.0;
    }
    if (reduced == 0.0) {
        return {0.0f, 1.0f};
    }
    if (reduced == 90.0) {
        return {1.0f, 0.0f};
    }
    if (reduced == 180.0) {
        return {0.0f, -1.0f};
    }
    if (reduced == 270.0) {
        return {-1.0f, 0.0f};
    }
    const double radians = reduced * std::numbers::pi / 180.0;
    return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

// Half of the box's extent along a unit direction.
float projectedRadius(const WorldShape& box, Vec2 direction) {
    // A box with half extents (2, 1) turned by 90 degrees reaches 2 * 0 + 1 * 1 = 1 along the
    // world's x axis.
    return box.halfExtents.x * std::abs(box.axisX.dot(direction)) +
           box.halfExtents.y * std::abs(box.axisY.dot(direction));
}

std::optional<Manifold> circleCircle(const WorldShape& a, const WorldShape& b) {
    const Vec2 between = b.center - a.center;
    const float reach = a.radius + b.radius;
    const float distanceSquared = between.lengthSquared();
    // Comparing squares spares the square root for pairs that miss. Radii 3 and 2 with centres 4
    // apart pass and give a depth of 1.
    if (distanceSquared > reach * reach) {
        return std::nullopt;
    }
    const float distance = std::sqrt(distanceSquared);
    // Concentric circles have no preferred direction; any fixed one keeps the result stable.
    const Vec2 normal = distance > 0.0f ? between / distance : Vec2{0.0f, 1.0f};
    return Manifold{normal, reach - distance};
}

// Normal from the box towards the circle.
std::optional<Manifold> boxCircle(const WorldShape& box, const WorldShape& circle) {
    const Vec2 between = circle.center - box.center;
    // In the box's own axes the box is upright, so clamping each coordinate finds its point
    // closest to the circle's centre.
    const Vec2 local{between.dot(box.axisX), between.dot(box.axisY)};
    const Vec2 closest{std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                       std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y)};
    // Clamping returns a value in range unchanged, so equality means the centre is inside or on
    // the border. The border has to count as inside, or the division by distance below would be by
    // zero.
    const bool centreInside = closest == local;
    if (!centreInside) {
        const Vec2 outward = local - closest;
        const float distanceSquared = outward.lengthSquared();
        if (distanceSquared > circle.radius * circle.radius) {
            return std::nullopt;
        }
        const float distance = std::sqrt(distanceSquared);
        const Vec2 localNormal = outward / distance;
        // Turns the normal from box axes back into world axes.
        const Vec2 normal = box.axisX * localNormal.x + box.axisY * localNormal.y;
        return Manifold{normal, circle.radius - distance};
    }
    // The centre is inside: leave through the nearest face.
    const float gapX = box.halfExtents.x - std::abs(local.x);
    const float gapY = box.halfExtents.y - std::abs(local.y);
    // The circle must cover the gap to the face plus its own radius. With half extents (2, 1),
    // radius 0.5 and a centre at (1.5, 0), the gaps are 0.5 and 1, so it leaves along x with depth
    // 1. Equal gaps choose y.
    if (gapX < gapY) {
        const float side = local.x < 0.0f ? -1.0f : 1.0f;
        return Manifold{box.axisX * side, circle.radius + gapX};
    }
    const float side = local.y < 0.0f ? -1.0f : 1.0f;
    return Manifold{box.axisY * side, circle.radius + gapY};
}

// Separating axes: the face normals of both boxes. The axis of least overlap pushes them apart.
std::optional<Manifold> boxBox(const WorldShape& a, const WorldShape& b) {
    const Vec2 between = b.center - a.center;
    const Vec2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    Manifold best{{0.0f, 1.0f}, 0.0f};
    bool found = false;
    for (const Vec2 axis : axes) {
        const float distance = between.dot(axis);
        const float overlap =
            projectedRadius(a, axis) + projectedRadius(b, axis) - std::abs(distance);
        if (overlap < 0.0f) {
            return std::nullopt;
        }
        // The strict comparison keeps the earlier axis on a tie, so the first box's axes win over
        // the second's.
        if (!found || overlap < best.depth) {
            // The axis is flipped when needed so that the normal points from a to b. Unturned
            // boxes with half extents (1, 1), offset by (1.5, 0.2), overlap by 0.5 and 1.8, giving
            // normal (1, 0) and depth 0.5.
            best = Manifold{distance < 0.0f ? -axis : axis, overlap};
            found = true;
        }
    }
    return best;
}

} // namespace

WorldShape WorldShape::circle(Vec2 center, float radius) {
    WorldShape shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

WorldShape WorldShape::box(Vec2 center, Vec2 halfExtents, float rotationDegrees) {
    const SinCos turn = sinCosDegrees(rotationDegrees);
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.halfExtents = halfExtents;
    // At 90 degrees clockwise the local x axis points to (0, -1) and the local y axis to (1, 0).
    shape.axisX = {turn.cos, -turn.sin};
    shape.axisY = {turn.sin, turn.cos};
    return shape;
}

Rect WorldShape::bounds() const {
    if (kind == Kind::Circle) {
        return {center.x - radius, center.y - radius, radius * 2.0f, radius * 2.0f};
    }
    const float halfWidth = projectedRadius(*this, {1.0f, 0.0f});
    const float halfHeight = projectedRadius(*this, {0.0f, 1.0f});
    return {center.x - halfWidth, center.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

std::optional<Manifold> collide(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        return circleCircle(a, b);
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        return boxBox(a, b);
    }
    if (a.kind == Kind::Box) {
        return boxCircle(a, b);
    }
    // The shapes are swapped for the call, so the normal comes back pointing from b to a and must
    // be negated; the depth is the same either way.
    std::optional<Manifold> flipped = boxCircle(b, a);
    if (flipped) {
        flipped->normal = -flipped->normal;
    }
    return flipped;
}

// Uses the same turn as the box axes, so an offset and the box it belongs to stay aligned: (1, 0)
// by 90 degrees gives (0, -1).
Vec2 rotateClockwise(Vec2 v, float degrees) {
    const SinCos turn = sinCosDegrees(degrees);
    return {v.x * turn.cos + v.y * turn.sin, -v.x * turn.sin + v.y * turn.cos};
}

} // namespace engine

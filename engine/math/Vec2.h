/*
 * A small value type for 2D float arithmetic. The operators work per component, and length,
 * distance and normalized rest on the dot product of a vector with itself; comparison is exact,
 * without tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or vector in design units (or any 2D space the caller names).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // The z part of the 3D cross product: (1, 0) with (0, 1) gives 1, and swapping the two gives
    // -1.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    // Avoids the square root, which is enough for comparing lengths.
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    Vec2 normalized() const {
        const float len = length();
        // A zero vector has no direction and comes back as (0, 0) rather than dividing by zero;
        // (3, 4) gives (0.6, 0.8).
        return len > 0.0f ? *this / len : Vec2{};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

} // namespace engine

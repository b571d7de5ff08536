#pragma once

namespace engine {

// What a body is made of. Restitution of a pair is the product of the two; density gives a body
// its default mass from the area of its shape.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

} // namespace engine

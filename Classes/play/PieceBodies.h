#pragma once

#include "play/BodyKind.h"

#include "engine/physics/PhysicsMaterial.h"

#include <optional>

namespace engine {
class PhysicsBody;
class Sprite;
} // namespace engine

// The bodies of the pieces the ball can meet. The world never steers the ball by them: every
// contact goes to the contact rules, which tell the pieces apart by the kind.

inline constexpr engine::PhysicsMaterial defaultMaterial{0.1f, 0.5f, 0.5f};
inline constexpr engine::PhysicsMaterial bouncingMaterial{0.1f, 1.0f, 0.0f};

// A box centred on the piece, a fraction of its unscaled image in each direction.
struct BoxBody {
    float widthDivisor = 1.0f;
    float heightDivisor = 1.0f;
    engine::PhysicsMaterial material = defaultMaterial;
    BodyKind kind = BodyKind::Block;
    std::optional<float> mass{}; // otherwise the engine's mass from density and area
    bool rotates = true;
};

// Attaches a fixed box to the sprite and returns it; the sprite's scale scales it with it.
engine::PhysicsBody* attachBoxBody(engine::Sprite* sprite, const BoxBody& box);

// The ball's circle: the only body the world moves.
inline constexpr float ballRadius = 22.0f;
inline constexpr float ballAngularDamping = 10.0f;
engine::PhysicsBody* attachBallBody(engine::Sprite* ball);

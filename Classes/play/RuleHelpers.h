#pragma once

#include "engine/math/Vec2.h"

#include <optional>

class Game;
enum class Direction;

namespace engine {
class Node;
class PhysicsBody;
class Scene;
} // namespace engine

// Small pieces shared by the rule files of the play scene.
namespace rules {

// Once, at pitch 1, pan 0 and gain 1.
void playSound(const char* file);

// Touches and contacts travel through the one dispatcher, so this gates both.
void switchInput(bool on);

// The squash of a piece the ball bounces off: down to 0.95 and back to 1.0, `seconds` each way.
// It ends at 1.0 whatever scale the piece had, so a piece a level shrank comes back full size.
void runBouncePulse(engine::Node* piece, float seconds);

// Replaces the scene by `next` through a fade of `seconds` through black; nothing happens when
// the next screen could not be built.
void fadeThroughBlackTo(engine::Scene* next, float seconds);

// The overlap of two pieces: their boxes in the layer meet, edges touching included.
bool overlaps(const engine::Node* a, const engine::Node* b);

// The body kind held in the body's collision mask.
int kindOf(const engine::PhysicsBody* body);

// The ball's velocity in each direction: one of the layer's four velocities. The shot, the
// bounces and the turns all set the ball's velocity through it.
engine::Vec2 velocityOf(const Game& game, Direction direction);
// The direction of exactly one of the four velocities; none for any other velocity.
std::optional<Direction> directionOf(const Game& game, engine::Vec2 velocity);

} // namespace rules

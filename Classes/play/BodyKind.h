#pragma once

// The role of a physics body in the play scene. The kind is stored in the body's collision mask:
// the set-up writes it, the toggle and the blocker change it, and only the contact rules read it.
enum class BodyKind : int {
    Ball = 10,
    Block = 100,
    Obstacle = 101,
    Player = 102,
    GateOpen = 111,
    Goal = 200,
    Star1 = 300,
    Star2 = 301,
    Star3 = 302,
    Opponent = 555,
    GateClosed = 777,
    BlockerOff = 9999,
};

// The kind as the body's collision mask holds it, and back.
constexpr int bodyKindMask(BodyKind kind) {
    return static_cast<int>(kind);
}
constexpr BodyKind bodyKindOfMask(int collisionMask) {
    return static_cast<BodyKind>(collisionMask);
}

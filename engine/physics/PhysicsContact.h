#pragma once

namespace engine {

class PhysicsBody;

// Two bodies whose shapes meet. A circle always comes first when it meets a box; otherwise the
// body that joined the world first does.
struct PhysicsContact {
    PhysicsContact(PhysicsBody* bodyA, PhysicsBody* bodyB) : bodyA_(bodyA), bodyB_(bodyB) {}

    PhysicsBody* getBodyA() const { return bodyA_; }
    PhysicsBody* getBodyB() const { return bodyB_; }

private:
    PhysicsBody* bodyA_;
    PhysicsBody* bodyB_;
};

} // namespace engine

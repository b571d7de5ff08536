#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

class PhysicsWorld;

// The root of what the director shows. It covers the design size and may carry a physics
// world, which works in the scene's coordinates. Each frame, while this is the running scene,
// every body first takes its node's scene position, rotation and scale, then the world steps,
// then every dynamic body's node takes the body's position back.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();

    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }
    void stepPhysics(float dt);

protected:
    Scene();
    ~Scene() override;

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

} // namespace engine

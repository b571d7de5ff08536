#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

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

    // The tree in its order, with the nodes that have a global z-order drawn before it (below
    // 0) and after it (above 0).
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               std::uint8_t parentOpacity) override;

protected:
    Scene();
    ~Scene() override;

private:
    // A node drawn apart from its siblings, with what its parent hands it.
    struct ApartDraw {
        Node* node;
        AffineTransform parentToWorld;
        std::uint8_t parentOpacity;
    };
    static void collectApartDraws(const Node& parent, const AffineTransform& toWorld,
                                  std::uint8_t opacity, std::vector<ApartDraw>& apart);

    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

} // namespace engine

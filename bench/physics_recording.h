#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

namespace bench {

// Where one body was in one frame, as its world shape gives it, with what the world needs to
// treat it as the original was treated.
struct BodyState {
    std::uint32_t id = 0;
    bool circle = false;
    bool dynamic = false;
    engine::Vec2 center;
    float radius = 0.0f;
    engine::Vec2 halfExtents;
    float rotation = 0.0f; // degrees clockwise
    engine::Vec2 velocity;
    int category = 0;
    int collision = 0;
    int contactTest = 0;
};

using RecordedFrame = std::vector<BodyState>;
using Recording = std::vector<RecordedFrame>;

// Takes one snapshot of a world per call; a body keeps its id for as long as it stays.
class WorldRecorder {
public:
    void record(const engine::PhysicsWorld& world) {
        RecordedFrame frame;
        std::map<const engine::PhysicsBody*, std::uint32_t> present;
        for (const engine::PhysicsBody* body : world.getBodies()) {
            if (!body->isEnabled()) {
                continue;
            }
            const auto known = ids_.find(body);
            const std::uint32_t id = known != ids_.end() ? known->second : nextId_++;
            present[body] = id;
            frame.push_back(stateOf(*body, id));
        }
        ids_ = std::move(present);
        recording_.push_back(std::move(frame));
    }

    const Recording& recording() const { return recording_; }

private:
    static BodyState stateOf(const engine::PhysicsBody& body, std::uint32_t id) {
        const engine::WorldShape& shape = body.getWorldShape();
        BodyState state;
        state.id = id;
        state.circle = shape.kind == engine::WorldShape::Kind::Circle;
        state.dynamic = body.isDynamic();
        state.center = shape.center;
        state.radius = shape.radius;
        state.halfExtents = shape.halfExtents;
        state.rotation =
            std::atan2(-shape.axisX.y, shape.axisX.x) * 180.0f / std::numbers::pi_v<float>;
        state.velocity = body.getVelocity();
        state.category = body.getCategoryBitmask();
        state.collision = body.getCollisionBitmask();
        state.contactTest = body.getContactTestBitmask();
        return state;
    }

    std::map<const engine::PhysicsBody*, std::uint32_t> ids_;
    std::uint32_t nextId_ = 0;
    Recording recording_;
};

} // namespace bench

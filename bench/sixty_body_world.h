#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstddef>
#include <vector>

namespace bench {

// A level's worth of bodies: one moving ball, pieces spread over the screen (some turned), and
// the unused pieces parked in heaps far away, as the play scene leaves them.
class SixtyBodyWorld {
public:
    SixtyBodyWorld() {
        world_.setGravity({0.0f, 0.0f});
        world_.onContactBegin = [this](engine::PhysicsContact&) {
            ++contacts_;
            return false;
        };
        ball_ = engine::PhysicsBody::createCircle(22.0f, {0.1f, 1.0f, 0.0f});
        ball_->setGravityEnable(false);
        ball_->setContactTestBitmask(1);
        ball_->setCollisionBitmask(10);
        ball_->setPosition({100.0f, 120.0f});
        ball_->setVelocity({400.0f, 0.0f});
        world_.addBody(ball_);

        for (int i = 0; i < 24; ++i) {
            const int row = i / 7;
            const engine::Vec2 at{80.0f + 140.0f * static_cast<float>(i % 7),
                                  100.0f + 160.0f * static_cast<float>(row)};
            addPiece({90.0f, 70.0f}, at, static_cast<float>((i % 4) * 45));
        }
        const engine::Vec2 parks[] = {
            {10000.0f, 9999.0f}, {50000.0f, 50000.0f}, {55555.0f, 555555.0f}};
        for (int i = 0; i < 35; ++i) {
            addPiece({60.0f, 60.0f}, parks[i % 3], 0.0f);
        }
    }

    // One frame as the scene runs it: every placement written from the nodes, then the step.
    void frame() {
        engine::Vec2 at = ball_->getPosition();
        // Past the right edge the ball restarts at x 0 on a higher lane. With y otherwise
        // unchanged the lanes run 120, 277, 434, 591, 748 and then 120 again, since 748 is no
        // longer below 600.
        if (at.x > 1024.0f) {
            at = {0.0f, at.y < 600.0f ? at.y + 157.0f : 120.0f};
        }
        ball_->setPosition(at);
        for (const Placement& piece : pieces_) {
            piece.body->setPosition(piece.position);
            piece.body->setRotation(piece.rotation);
            piece.body->setScale(1.0f, 1.0f);
        }
        world_.step(1.0f / 60.0f);
    }

    int contacts() const { return contacts_; }
    std::size_t bodyCount() const { return world_.getBodies().size(); }
    const engine::PhysicsWorld& world() const { return world_; }

private:
    struct Placement {
        engine::PhysicsBody* body;
        engine::Vec2 position;
        float rotation;
    };

    void addPiece(engine::Size size, engine::Vec2 at, float rotation) {
        engine::PhysicsBody* body = engine::PhysicsBody::createBox(size);
        body->setDynamic(false);
        body->setGravityEnable(false);
        body->setContactTestBitmask(1);
        body->setCollisionBitmask(100);
        body->setMass(8.0f);
        body->setPosition(at);
        body->setRotation(rotation);
        world_.addBody(body);
        pieces_.push_back({body, at, rotation});
    }

    engine::PhysicsWorld world_;
    engine::PhysicsBody* ball_ = nullptr;
    std::vector<Placement> pieces_;
    int contacts_ = 0;
};

} // namespace bench

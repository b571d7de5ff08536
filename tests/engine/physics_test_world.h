/*
 * Gives physics tests a ready world, plus helpers to fill it and step it at a fixed frame. The
 * make helpers only build a body, while the add helpers also hand it to the world. During a step
 * the world calls the two contact handlers, which log the pair and, for a begin, return what
 * `answer` decides; tests compare the logs afterwards.
 */
#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace engine::test {

// A weightless world that records every begin and separation and answers begins through
// `answer` (false unless a test says otherwise, as the game's rules mostly do).
class PhysicsWorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    using Pair = std::pair<PhysicsBody*, PhysicsBody*>;

    PhysicsWorldTest() {
        world.setGravity({0.0f, 0.0f});
        world.onContactBegin = [this](PhysicsContact& contact) {
            // Logged before `answer` runs, so a handler that looks at begins already finds the
            // current pair. The logs hold plain pointers and keep no body alive.
            begins.emplace_back(contact.getBodyA(), contact.getBodyB());
            // Calling an empty std::function would throw, hence the check before the call.
            return answer ? answer(contact) : false;
        };
        world.onContactSeparate = [this](PhysicsContact& contact) {
            separations.emplace_back(contact.getBodyA(), contact.getBodyB());
        };
    }

    // Bodies made as the game makes them: contact-test mask 1, gravity off.
    PhysicsBody* makeBall(Vec2 position, Vec2 velocity = {}, float radius = 22.0f,
                          float restitution = 1.0f) {
        PhysicsBody* ball = PhysicsBody::createCircle(radius, {0.1f, restitution, 0.0f});
        ball->setGravityEnable(false);
        ball->setContactTestBitmask(1);
        ball->setPosition(position);
        ball->setVelocity(velocity);
        return ball;
    }
    PhysicsBody* makeBox(Size size, Vec2 position, float rotation = 0.0f,
                         float restitution = 0.5f) {
        PhysicsBody* box = PhysicsBody::createBox(size, {0.1f, restitution, 0.5f});
        box->setGravityEnable(false);
        box->setContactTestBitmask(1);
        box->setDynamic(false);
        box->setPosition(position);
        // Degrees clockwise: 45 makes a tall wall's left face look up and to the left.
        box->setRotation(rotation);
        return box;
    }
    PhysicsBody* addBall(Vec2 position, Vec2 velocity = {}, float radius = 22.0f,
                         float restitution = 1.0f) {
        PhysicsBody* ball = makeBall(position, velocity, radius, restitution);
        world.addBody(ball);
        return ball;
    }
    PhysicsBody* addBox(Size size, Vec2 position, float rotation = 0.0f, float restitution = 0.5f) {
        PhysicsBody* box = makeBox(size, position, rotation, restitution);
        world.addBody(box);
        return box;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step is a fixed 1/60 s, so run(30) is half a second at world speed 1.
            world.step(kFrame);
        }
    }

    PhysicsWorld world;
    std::function<bool(PhysicsContact&)> answer;
    std::vector<Pair> begins;
    std::vector<Pair> separations;
};

} // namespace engine::test

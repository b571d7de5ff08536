#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// The director's action manager driven frame by frame, with nodes that live for the whole test.
class ActionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        manager.removeAllActions();
        for (Ref* object : kept_) {
            object->release();
        }
        drainPool();
    }

    static void drainPool() { Director::getInstance()->getAutoreleasePool().clear(); }

    Node* makeNode() { return keep(Node::create()); }

    // Holds an object until the end of the test, so it can be inspected after it has run.
    template <class T> T* keep(T* object) {
        object->retain();
        kept_.push_back(object);
        return object;
    }

    Action* run(Action* action, Node* node) {
        manager.addAction(action, node, false);
        return action;
    }

    // One frame's action step followed by the end-of-frame pool drain.
    void frame(float dt = kFrame) {
        manager.update(dt);
        drainPool();
    }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    ActionManager& manager = *Director::getInstance()->getActionManager();

private:
    std::vector<Ref*> kept_;
};

} // namespace engine::testing

#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// An action manager driven frame by frame, with nodes that live for the whole test. It is the
// director's manager when the director has one, so that nodes stopping their own actions (on
// removal with clean-up) reach the manager under test.
class ActionsTest : public ::testing::Test {
protected:
    ActionsTest() : manager(pickManager()) {}

    void TearDown() override {
        manager.removeAllActions();
        for (Ref* object : kept_) {
            object->release();
        }
        drainPool();
    }

    static void drainPool() { Director::getInstance()->getAutoreleasePool().clear(); }

    // Whether nodes talk to the manager under test (stopAllActions, clean-up on removal).
    bool nodesUseThisManager() const {
        return Director::getInstance()->getActionManager() == &manager;
    }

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

private:
    ActionManager& pickManager() {
        ActionManager* shared = Director::getInstance()->getActionManager();
        if (shared == nullptr) {
            own_ = std::make_unique<ActionManager>();
            shared = own_.get();
        }
        return *shared;
    }

    std::unique_ptr<ActionManager> own_;

protected:
    ActionManager& manager;

private:
    std::vector<Ref*> kept_;
};

} // namespace engine::testing

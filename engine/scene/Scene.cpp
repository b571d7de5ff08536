/*
 * Creates scene nodes sized to the window, with or without a physics world, and carries placement
 * between nodes and bodies around each physics step. Both factories return an autoreleased scene,
 * or null when initialisation fails. A scene made without a world stays valid, and stepPhysics
 * then does nothing.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Scene* Scene::createWithPhysics() {
    auto* scene = new Scene();
    if (!scene->initWithPhysics()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Scene::Scene() = default;

Scene::~Scene() = default;

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) {
        return false;
    }
    physicsWorld_ = std::make_unique<PhysicsWorld>();
    // Contacts go through the one dispatcher, so its switch gates them like touches.
    physicsWorld_->onContactBegin = [](PhysicsContact& contact) {
        // With no live director the answer is true and nothing is dispatched. The null test must
        // stay first, because || then skips the dereference.
        Director* director = Director::getInstanceIfAlive();
        return director == nullptr || director->getEventDispatcher()->dispatchContactBegin(contact);
    };
    physicsWorld_->onContactSeparate = [](PhysicsContact& contact) {
        if (Director* director = Director::getInstanceIfAlive()) {
            director->getEventDispatcher()->dispatchContactSeparate(contact);
        }
    };
    return true;
}

void Scene::stepPhysics(float dt) {
    if (!physicsWorld_) {
        return;
    }
    // Bodies of every kind take their node's placement before the step, so moves made since the
    // last frame count in it.
    for (PhysicsBody* body : physicsWorld_->getBodies()) {
        if (Node* node = body->getNode()) {
            node->placeBody();
        }
    }
    physicsWorld_->step(dt);
    for (PhysicsBody* body : physicsWorld_->getBodies()) {
        Node* node = body->getNode();
        // Nodes of non-dynamic bodies keep the placement they were given.
        if (node != nullptr && body->isDynamic()) {
            node->followBody();
        }
    }
}

} // namespace engine

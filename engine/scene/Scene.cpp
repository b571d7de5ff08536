#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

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
    return initFullScreen();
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

void Scene::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                  std::uint8_t parentOpacity) {
    if (!isVisible()) {
        return;
    }
    std::vector<ApartDraw> apart;
    collectApartDraws(*this, parentToWorld.after(getNodeToParentTransform()),
                      static_cast<std::uint8_t>(getOpacity() * parentOpacity / 255), apart);
    std::stable_sort(apart.begin(), apart.end(), [](const ApartDraw& a, const ApartDraw& b) {
        return a.node->globalZOrder_ < b.node->globalZOrder_;
    });
    auto below = apart.begin();
    for (; below != apart.end() && below->node->globalZOrder_ < 0; ++below) {
        below->node->visit(renderer, below->parentToWorld, below->parentOpacity);
    }
    Node::visit(renderer, parentToWorld, parentOpacity);
    for (auto above = below; above != apart.end(); ++above) {
        above->node->visit(renderer, above->parentToWorld, above->parentOpacity);
    }
}

// In the order the tree is drawn, hidden branches left out.
void Scene::collectApartDraws(const Node& parent, const AffineTransform& toWorld,
                              std::uint8_t opacity, std::vector<ApartDraw>& apart) {
    const auto visitOrder = [&](Node* child) {
        if (!child->visible_) {
            return;
        }
        if (child->globalZOrder_ != 0) {
            apart.push_back({child, toWorld, opacity});
        }
        collectApartDraws(*child, toWorld.after(child->getNodeToParentTransform()),
                          static_cast<std::uint8_t>(child->opacity_ * opacity / 255), apart);
    };
    for (Node* child : parent.children_) {
        visitOrder(child);
    }
}

} // namespace engine

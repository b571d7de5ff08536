#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Arrival numbers break ties between equal z-orders: the later child draws on top.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The arrival of b comes before that of a in the parameters. With equal z-orders and arrivals 4
// for a and 7 for b, a draws first; z-order 0 goes before 1 whatever the arrivals.
bool drawsBefore(const Node* a, int zOrderB, std::uint64_t arrivalB, std::uint64_t arrivalA) {
    return a->getLocalZOrder() < zOrderB || (a->getLocalZOrder() == zOrderB && arrivalA < arrivalB);
}

} // namespace

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so it must not keep pointing
        // at it.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (physicsBody_ != nullptr) {
        detachBodyFromWorld();
        physicsBody_->setNode(nullptr);
        physicsBody_->release();
    }
    // Scheduled callbacks such as the one from scheduleUpdate hold a bare pointer to this node, so
    // they must go before its memory does. Without a living director there is nothing to take them
    // from.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

bool Node::init() {
    return true;
}

bool Node::initFullScreen() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    // Marked stale before the push, which works out the body's place through this transform.
    transformDirty_ = true;
    pushPositionToBody();
}

void Node::setRotation(float degreesClockwise) {
    rotation_ = degreesClockwise;
    transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setLocalZOrder(int zOrder) {
    if (parent_ == nullptr) {
        zOrder_ = zOrder;
        return;
    }
    // Re-inserted as the latest arrival of its new z-order.
    Node* parent = parent_;
    // Moved within the list without a removal, so no reference changes hands and neither onExit
    // nor onEnter runs. Setting the z-order it already has still brings the child in front of its
    // equals.
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent->insertChild(this, zOrder);
}

void Node::addChild(Node* child) {
    addChild(child, child->getLocalZOrder());
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child->getTag());
}

// A child that already has a parent is ignored, so moving one to another parent takes a removal
// first.
void Node::addChild(Node* child, int zOrder, int tag) {
    if (child == nullptr || child->parent_ != nullptr) {
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    // Linked and sorted in before onEnter, which climbs the parent pointers to find the scene's
    // physics world.
    insertChild(child, zOrder);
    if (running_) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival();
    // Stops at the first sibling that does not draw before the child. The child's arrival is the
    // newest, so it lands behind its equals in the list: a new 0 among -1, 0, 0, 2 goes in at
    // index 3.
    const auto at = std::find_if(children_.begin(), children_.end(), [&](const Node* sibling) {
        return !drawsBefore(sibling, zOrder, child->arrival_, sibling->arrival_);
    });
    children_.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read afresh each round, as onExit or cleanup may change it.
    while (!children_.empty()) {
        detachChild(children_.back(), cleanup);
    }
}

// Exit and clean-up run while the child is still linked, so overrides can reach its parent and
// scene. Without clean-up its actions and callbacks stay registered but paused, and can go on when
// it enters again.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may already have taken the child away.
    const auto it = std::find(children_.begin(), children_.end(), child);
    // The nested removal has already dropped the parent's reference; a second release would take
    // one that belongs to someone else.
    if (it == children_.end()) {
        return;
    }
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

// Looks at direct children only. Where tags repeat, the first in drawing order wins, and -1 finds
// a child whose tag was never set.
Node* Node::getChildByTag(int tag) const {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [tag](const Node* child) { return child->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    // A tree not hung in a scene has some other node as its root, and the cast then gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

Action* Node::runAction(Action* action) {
    if (action != nullptr) {
        // An action given to a node that is off stage is added paused; onEnter sets it going
        // unless the node was paused by hand.
        Director::getInstance()->getActionManager()->addAction(action, this, isEffectivelyPaused());
    }
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this,
                                                            isEffectivelyPaused());
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this,
                                                      isEffectivelyPaused(), key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->scheduleOnce(std::move(callback), this, delay,
                                                          isEffectivelyPaused(), key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
    paused_ = true;
    pauseOwnTargets();
}

void Node::resume() {
    paused_ = false;
    // Off stage only the flag changes, and onEnter does the resuming later.
    if (running_) {
        resumeOwnTargets();
    }
}

void Node::pauseOwnTargets() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void Node::resumeOwnTargets() {
    Director::getInstance()->getScheduler()->resumeTarget(this);
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

void Node::onEnter() {
    // Set before the children enter, so that a child added meanwhile enters through addChild; the
    // copied list below does not hold it.
    running_ = true;
    attachBodyToWorld();
    // A copy: an entering child may add or remove siblings.
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    // A pause asked for by hand lasts through leaving and entering again.
    if (!paused_) {
        resumeOwnTargets();
    }
}

void Node::onExit() {
    running_ = false;
    // Paused and not removed, so that a node taken out without clean-up can carry on when it
    // returns.
    pauseOwnTargets();
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
    detachBodyFromWorld();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : children_) {
        child->cleanup();
    }
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) {
        return localTransform_;
    }
    // With size 100 by 50, anchor (0.5, 0.5) and position (200, 100), the anchor is (50, 25) and
    // the unscaled corner lands at (150, 75). If the anchor is ignored for positioning, the pivot
    // becomes (250, 125) and the corner lands at (200, 100).
    const Vec2 anchor = getAnchorPointInPoints();
    // Where the anchor lands in the parent: the position, or for nodes placed by their corner
    // the position plus the anchor's offset.
    const Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    float cosA = 1.0f;
    float sinA = 0.0f;
    if (rotation_ != 0.0f) {
        cosA = std::cos(radians(rotation_));
        sinA = std::sin(radians(rotation_));
    }
    const float tanX = skewX_ != 0.0f ? std::tan(radians(skewX_)) : 0.0f;
    const float tanY = skewY_ != 0.0f ? std::tan(radians(skewY_)) : 0.0f;
    // Scale, then skew, then the clockwise turn, about the anchor.
    const AffineTransform scale{scaleX_, 0.0f, 0.0f, scaleY_, 0.0f, 0.0f};
    const AffineTransform skew{1.0f, tanY, tanX, 1.0f, 0.0f, 0.0f};
    const AffineTransform turn{cosA, -sinA, sinA, cosA, pivot.x, pivot.y};
    const AffineTransform toAnchor{1.0f, 0.0f, 0.0f, 1.0f, -anchor.x, -anchor.y};
    // The anchor is moved to the origin first, so that scale, skew and turn leave it in place; the
    // turn's translation then carries it to the pivot.
    localTransform_ = turn.after(skew.after(scale.after(toAnchor)));
    transformDirty_ = false;
    return localTransform_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Composed anew on each call, because a change to a parent marks only that parent's transform
    // stale and not its children's.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = p->getNodeToParentTransform().after(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // The box grows with rotation: a node of 100 by 50 turned by 90 degrees gives one 50 wide and
    // 100 high.
    return getNodeToParentTransform().applyToRect(
        {0.0f, 0.0f, contentSize_.width, contentSize_.height});
}

void Node::setPhysicsBody(PhysicsBody* body) {
    // Without this check, setting the same body again could destroy it in the release below before
    // it is retained.
    if (body == physicsBody_) {
        return;
    }
    if (physicsBody_ != nullptr) {
        detachBodyFromWorld();
        physicsBody_->setNode(nullptr);
        physicsBody_->release();
    }
    physicsBody_ = body;
    if (physicsBody_ != nullptr) {
        physicsBody_->retain();
        physicsBody_->setNode(this);
        // Off stage the body waits, and onEnter puts it into the world.
        if (running_) {
            attachBodyToWorld();
        }
    }
}

void Node::attachBodyToWorld() {
    // A body already in a world is left where it is, so attaching twice does no harm.
    if (physicsBody_ == nullptr || physicsBody_->getWorld() != nullptr) {
        return;
    }
    const Scene* scene = getScene();
    if (PhysicsWorld* world = scene != nullptr ? scene->getPhysicsWorld() : nullptr) {
        world->addBody(physicsBody_);
        placeBody();
    }
}

void Node::detachBodyFromWorld() {
    if (physicsBody_ != nullptr) {
        physicsBody_->removeFromWorld();
    }
}

void Node::pushPositionToBody() {
    // A body outside a world needs no push, since placeBody sets its position when it is attached.
    // Rotation and scale are not sent from here either.
    if (physicsBody_ != nullptr && physicsBody_->getWorld() != nullptr) {
        // The body stands at the node's anchor in world space, not at its corner.
        bodyPlacedAt_ = getNodeToWorldTransform().apply(getAnchorPointInPoints());
        physicsBody_->setPosition(bodyPlacedAt_);
    }
}

// The caller makes sure there is a body. Rotations add up along the parents and scales multiply:
// turns of 30 and 15 degrees give 45, x scales of 2 and 0.5 give 1. Skew is not passed on.
void Node::placeBody() {
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        rotation += n->rotation_;
        scaleX *= n->scaleX_;
        scaleY *= n->scaleY_;
    }
    // Remembered so that followBody can tell whether the body has moved since.
    bodyPlacedAt_ = getNodeToWorldTransform().apply(getAnchorPointInPoints());
    physicsBody_->setPosition(bodyPlacedAt_);
    physicsBody_->setRotation(rotation);
    physicsBody_->setScale(scaleX, scaleY);
}

void Node::followBody() {
    const Vec2 now = physicsBody_->getPosition();
    // Unmoved since the node placed it (a position set in a contact callback included): the
    // node already stands where it should, and a round trip through the parent's space would
    // only blur it.
    if (now == bodyPlacedAt_) {
        return;
    }
    bodyPlacedAt_ = now;
    const Vec2 inParent = parent_ != nullptr ? parent_->convertToNodeSpace(now) : now;
    // Undoes the pivot of getNodeToParentTransform: for a node placed by its corner, a body at
    // (250, 125) with the anchor at (50, 25) gives position (200, 100). Written directly, because
    // setPosition would send the position back to the body.
    position_ = ignoreAnchorForPosition_ ? inParent - getAnchorPointInPoints() : inParent;
    transformDirty_ = true;
}

void Node::draw(Renderer&, const AffineTransform&, std::uint8_t) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                 std::uint8_t parentOpacity) {
    if (!visible_) {
        return;
    }
    const AffineTransform toWorld = parentToWorld.after(getNodeToParentTransform());
    const auto opacity = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    // A child with a global z-order is drawn by its scene, in the scene's order.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
        if ((*child)->globalZOrder_ == 0) {
            (*child)->visit(renderer, toWorld, opacity);
        }
    }
    draw(renderer, toWorld, opacity);
    for (; child != children_.end(); ++child) {
        if ((*child)->globalZOrder_ == 0) {
            (*child)->visit(renderer, toWorld, opacity);
        }
    }
}

} // namespace engine

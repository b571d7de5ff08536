/*
 * Holds a body's placement and derives its world shape on demand. Setters that change the
 * placement just mark the shape stale, so several changes in a row cost one rebuild at the next
 * read. While the world is stepping, position and velocity setters also leave a flag for it, and
 * enabling or removal is handed over to it.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <numbers>

namespace engine {

PhysicsBody* PhysicsBody::createCircle(float radius, PhysicsMaterial material, Vec2 offset) {
    auto* body = new PhysicsBody(true, radius, {}, material, offset);
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createBox(Size size, PhysicsMaterial material, Vec2 offset) {
    auto* body = new PhysicsBody(false, 0.0f, size, material, offset);
    body->autorelease();
    return body;
}

// The mass is fixed here from the unscaled shape; a later change of scale leaves it alone.
PhysicsBody::PhysicsBody(bool circle, float radius, Size size, PhysicsMaterial material,
                         Vec2 offset)
    : circle_(circle), radius_(radius), size_(size), offset_(offset), material_(material),
      mass_(material.density *
            (circle ? std::numbers::pi_v<float> * radius * radius : size.width * size.height)) {}

void PhysicsBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (world_ != nullptr && world_->isStepping()) {
        velocitySetDuringStep_ = true;
    }
}

void PhysicsBody::setEnabled(bool enabled) {
    // Within a world the flag is not touched here, since the world decides when the request takes
    // effect.
    if (world_ != nullptr) {
        world_->requestEnabled(this, enabled);
    } else {
        enabled_ = enabled;
    }
}

void PhysicsBody::removeFromWorld() {
    if (world_ != nullptr) {
        world_->removeBody(this);
    }
}

void PhysicsBody::setPosition(Vec2 position) {
    // Flagged before the comparison below, so placing a body exactly where it already is still
    // counts as a placement.
    if (world_ != nullptr && world_->isStepping()) {
        placedDuringStep_ = true;
    }
    // Skipping an unchanged position keeps the cached shape and lets a resting body stay marked as
    // unmoved.
    if (position != position_) {
        position_ = position;
        markMoved();
    }
}

void PhysicsBody::setRotation(float degreesClockwise) {
    if (degreesClockwise != rotation_) {
        rotation_ = degreesClockwise;
        markMoved();
    }
}

void PhysicsBody::setScale(float scaleX, float scaleY) {
    if (scaleX != scaleX_ || scaleY != scaleY_) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
        markMoved();
    }
}

void PhysicsBody::moveBy(Vec2 delta) {
    position_ += delta;
    markMoved();
}

const WorldShape& PhysicsBody::getWorldShape() const {
    if (shapeStale_) {
        // The offset keeps the sign of the scale, so a mirrored body mirrors it too: (10, 0) at
        // scale -1 becomes (-10, 0). Lengths use the absolute scale, and a circle's radius follows
        // the x scale alone.
        const Vec2 center =
            position_ + rotateClockwise({offset_.x * scaleX_, offset_.y * scaleY_}, rotation_);
        shape_ = circle_ ? WorldShape::circle(center, radius_ * std::abs(scaleX_))
                         : WorldShape::box(center,
                                           {size_.width * std::abs(scaleX_) * 0.5f,
                                            size_.height * std::abs(scaleY_) * 0.5f},
                                           rotation_);
        bounds_ = shape_.bounds();
        shapeStale_ = false;
    }
    return shape_;
}

const Rect& PhysicsBody::getWorldBounds() const {
    // Called for its side effect: it refreshes the bounds together with the shape.
    getWorldShape();
    return bounds_;
}

} // namespace engine

#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"

#include <cstdint>

namespace engine {

class Node;
class PhysicsWorld;

// One shape (a circle or a box) with its material and simulation flags. The world works in
// scene coordinates: whoever owns the body writes its position, rotation and scale before each
// step, and reads a dynamic body's position back after it.
class PhysicsBody : public Ref {
public:
    static constexpr int kAllBits = -1;

    // Both return an autoreleased body, like every engine factory.
    static PhysicsBody* createCircle(float radius, PhysicsMaterial material = {}, Vec2 offset = {});
    static PhysicsBody* createBox(Size size, PhysicsMaterial material = {}, Vec2 offset = {});

    bool isCircle() const { return circle_; }
    const PhysicsMaterial& getMaterial() const { return material_; }

    // Only dynamic bodies are moved by the world; static ones stay where they are put.
    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    bool isDynamic() const { return dynamic_; }
    void setGravityEnable(bool enable) { gravityEnabled_ = enable; }
    bool isGravityEnabled() const { return gravityEnabled_; }
    // Kept for the owner's sake: the world turns no body, a body's rotation comes from outside.
    void setAngularDamping(float damping) { angularDamping_ = damping; }
    float getAngularDamping() const { return angularDamping_; }
    void setRotationEnable(bool enable) { rotationEnabled_ = enable; }
    bool isRotationEnabled() const { return rotationEnabled_; }
    // Defaults to density times the area of the unscaled shape.
    void setMass(float mass) { mass_ = mass; }
    float getMass() const { return mass_; }

    void setCategoryBitmask(int mask) {
        categoryMask_ = mask;
        masksChangedSinceDetection_ = true;
    }
    int getCategoryBitmask() const { return categoryMask_; }
    void setCollisionBitmask(int mask) {
        collisionMask_ = mask;
        masksChangedSinceDetection_ = true;
    }
    int getCollisionBitmask() const { return collisionMask_; }
    void setContactTestBitmask(int mask) {
        contactTestMask_ = mask;
        masksChangedSinceDetection_ = true;
    }
    int getContactTestBitmask() const { return contactTestMask_; }

    // Inside a contact callback the new velocity holds for the rest of the step.
    void setVelocity(Vec2 velocity);
    Vec2 getVelocity() const { return velocity_; }

    // Both wait for the end of a running step; outside a step they act at once.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void removeFromWorld();

    // Placement in the world. A position set inside a contact callback holds for the rest of
    // the step: the world does not push that body back out.
    void setPosition(Vec2 position);
    Vec2 getPosition() const { return position_; }
    void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }
    void setScale(float scaleX, float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // The node that carries the body; the world never dereferences it.
    Node* getNode() const { return node_; }
    void setNode(Node* node) { node_ = node; }
    PhysicsWorld* getWorld() const { return world_; }

    // The shape where the body is now, scale and rotation applied.
    const WorldShape& getWorldShape() const;

private:
    friend class PhysicsWorld;

    PhysicsBody(bool circle, float radius, Size size, PhysicsMaterial material, Vec2 offset);

    // Moves made by the world itself, which must not count as an outside placement.
    void moveBy(Vec2 delta);
    void markMoved() {
        shapeStale_ = true;
        movedSinceDetection_ = true;
    }
    void changeVelocity(Vec2 velocity) { velocity_ = velocity; }
    // The shape's bounding box, kept with the shape.
    const Rect& getWorldBounds() const;

    bool circle_;
    float radius_;
    Size size_;
    Vec2 offset_;
    PhysicsMaterial material_;

    bool dynamic_ = true;
    bool gravityEnabled_ = true;
    bool rotationEnabled_ = true;
    bool enabled_ = true;
    float angularDamping_ = 0.0f;
    float mass_;
    int categoryMask_ = kAllBits;
    int collisionMask_ = kAllBits;
    int contactTestMask_ = 0;

    Vec2 position_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Vec2 velocity_;

    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    // Order of arrival in the world; pairs and their events follow it.
    std::uint64_t serial_ = 0;
    // Set when the owner places the body or sets its velocity during a step.
    bool placedDuringStep_ = false;
    bool velocitySetDuringStep_ = false;

    mutable WorldShape shape_;
    mutable Rect bounds_;
    mutable bool shapeStale_ = true;
    // Set by any change of placement, cleared when the world has looked for overlaps: a pair of
    // bodies that have both stayed put keeps its last answer without being tested again.
    bool movedSinceDetection_ = true;
    // A pair kept from the last look still has to meet the masks, which may have changed.
    bool masksChangedSinceDetection_ = true;
    // How many of the world's current pairs hold this body: a moved body in none of them
    // cannot have ended one.
    std::uint32_t contactCount_ = 0;
};

} // namespace engine

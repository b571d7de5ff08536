#include "play/PieceBodies.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"

// Gravity is off for every body, every contact is reported (contact-test mask 1) and the category
// keeps the engine's all-ones, so that the contact rules hear every pair.

engine::PhysicsBody* attachBoxBody(engine::Sprite* sprite, const BoxBody& box) {
    const engine::Size image = sprite->getContentSize();
    auto* body = engine::PhysicsBody::createBox(
        {image.width / box.widthDivisor, image.height / box.heightDivisor}, box.material);
    body->setGravityEnable(false);
    body->setContactTestBitmask(1);
    body->setDynamic(false);
    if (box.mass) {
        body->setMass(*box.mass);
    }
    if (!box.rotates) {
        body->setRotationEnable(false);
    }
    body->setCollisionBitmask(bodyKindMask(box.kind));
    sprite->setPhysicsBody(body);
    return body;
}

engine::PhysicsBody* attachBallBody(engine::Sprite* ball) {
    auto* body = engine::PhysicsBody::createCircle(ballRadius, bouncingMaterial);
    body->setGravityEnable(false);
    body->setContactTestBitmask(1);
    body->setCollisionBitmask(bodyKindMask(BodyKind::Ball));
    body->setAngularDamping(ballAngularDamping);
    ball->setPhysicsBody(body);
    return body;
}

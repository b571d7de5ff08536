/*
 * Turns a node either to an angle by the short way or by a given angle. Both fix their start when
 * they begin and then write start plus a share of the turn, so changes others make to the rotation
 * meanwhile are overwritten.
 */
#include "engine/actions/RotateActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {

// The start of the turn: std::fmod keeps the sign of its first operand, which is the rule for
// both signs of r.
float foldedStart(float from) {
    return std::fmod(from, 360.0f);
}

float shortTurn(float from, float to) {
    // From -90 to 270 the difference is 360, brought down to 0: no turn. Exactly 180 or -180 is
    // left as it is, so 0 to 180 turns clockwise and 180 to 0 turns back.
    float delta = to - foldedStart(from);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    if (delta < -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

} // namespace

RotateTo* RotateTo::create(float seconds, float degrees) {
    auto* action = new RotateTo(seconds, degrees);
    action->autorelease();
    return action;
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), to_);
}

float RotateTo::endRotation(float from, float to) {
    // Uses the same helpers as startWithTarget(), so the sum matches what update() writes at t =
    // 1; changing one alone would break exact comparisons.
    return foldedStart(from) + shortTurn(from, to);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const float from = target->getRotation();
    start_ = foldedStart(from);
    delta_ = shortTurn(from, to_);
}

void RotateTo::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + delta_ * t);
    }
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    auto* action = new RotateBy(seconds, degrees);
    action->autorelease();
    return action;
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), angle_);
}

RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not folded, so full turns add up: 720 from 350 ends at 1070.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + angle_ * t);
    }
}

} // namespace engine

/*
 * Blends a node's two skew angles from those read at the start to the end angles. The relative
 * version works out its end angles at each start and shares the update.
 */
#include "engine/actions/SkewActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

SkewTo* SkewTo::create(float seconds, float skewX, float skewY) {
    auto* action = new SkewTo(seconds, skewX, skewY);
    action->autorelease();
    return action;
}

SkewTo* SkewTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t) {
    if (target_ != nullptr) {
        target_->setSkewX(std::lerp(startX_, endX_, t));
        target_->setSkewY(std::lerp(startY_, endY_, t));
    }
}

SkewBy* SkewBy::create(float seconds, float deltaX, float deltaY) {
    auto* action = new SkewBy(seconds, deltaX, deltaY);
    action->autorelease();
    return action;
}

SkewBy* SkewBy::clone() const {
    return create(getDuration(), deltaX_, deltaY_);
}

SkewBy* SkewBy::reverse() const {
    // Angles are added, so negating them is enough: (10, -5) becomes (-10, 5).
    return create(getDuration(), -deltaX_, -deltaY_);
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Must follow the base call, which reads the start skews: 5 plus 10 ends at 15, and a second
    // run from there at 25.
    endX_ = startX_ + deltaX_;
    endY_ = startY_ + deltaY_;
}

} // namespace engine

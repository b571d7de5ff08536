/*
 * Blends a node's x and y scales from those read at the start to the end scales. The relative
 * version replaces only the start, where it works out the end scales, and the reverse; updates run
 * through the shared code.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    auto* action = new ScaleTo(seconds, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_ != nullptr) {
        // std::lerp gives exactly the end scale at t = 1 and carries on past it for an
        // overshooting easing.
        target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
    }
}

ScaleBy* ScaleBy::create(float seconds, float factor) {
    return create(seconds, factor, factor);
}

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    auto* action = new ScaleBy(seconds, factorX, factorY);
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
    // Undoes the scaling by division: a factor of 4 becomes 0.25. Both factors must be other than
    // 0.
    return create(getDuration(), 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scales the base call has just read. Each run multiplies afresh: 1.5 with
    // factor 2 ends at 3, and a second run at 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

} // namespace engine

/*
 * Changes a node's opacity over time: the value is read from the node at the start and blended
 * towards the end value on each update. The fade-in and fade-out variants add only creation and
 * cloning, with end values of 255 and 0.
 */
#include "engine/actions/FadeActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
    auto* action = new FadeTo(seconds, opacity);
    action->autorelease();
    return action;
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    const float opacity = std::lerp(static_cast<float>(start_), static_cast<float>(end_), t);
    // The clamp keeps progress beyond 1 within a byte: from 0 to 255 at t = 1.1 the blend is about
    // 280, written as 255.
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::round(opacity), 0.0f, 255.0f)));
}

FadeIn* FadeIn::create(float seconds) {
    auto* action = new FadeIn(seconds);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

FadeOut* FadeOut::create(float seconds) {
    auto* action = new FadeOut(seconds);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

} // namespace engine

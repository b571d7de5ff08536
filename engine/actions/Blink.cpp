/*
 * Derives visibility from progress alone and restores the starting visibility on stop.
 */
#include "engine/actions/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float seconds, int times) {
    auto* action = new Blink(seconds, times);
    action->autorelease();
    return action;
}

Blink* Blink::clone() const {
    return create(getDuration(), times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originallyVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (target_ == nullptr || times_ <= 0) {
        return;
    }
    // With two blinks a slice is 0.5: t = 0.2 hides the node, 0.3 shows it and 0.5 hides it again.
    const float slice = 1.0f / static_cast<float>(times_);
    const float intoSlice = std::fmod(t, slice);
    target_->setVisible(intoSlice > slice / 2.0f);
}

void Blink::stop() {
    // The visibility must be restored before the base class clears the target.
    if (target_ != nullptr) {
        target_->setVisible(originallyVisible_);
    }
    ActionInterval::stop();
}

} // namespace engine

/*
 * Turns frame times into progress from 0 to 1 and hands it to the derived action's update.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool ActionInterval::initWithDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        return false;
    }
    setDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0;
    } else {
        elapsed_ += dt;
    }
    // Tested before the division, so a duration of 0 never becomes a divisor. A 0.5 s action at 60
    // steps a second finishes here on its 31st step.
    if (isDone()) {
        update(1.0f);
        return;
    }
    const double progress = elapsed_ / getDuration();
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

bool ActionInterval::isDone() const {
    return !firstTick_ && elapsed_ + kActionTimeTolerance >= getDuration();
}

} // namespace engine

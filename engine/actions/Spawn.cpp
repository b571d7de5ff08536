/*
 * Runs several actions side by side on one target, for as long as the longest of them. Each part
 * gets its own progress from the shared time, and is finished and stopped once its own length is
 * reached. The running_ flags record which parts are between start and stop, so each start is
 * matched by one stop.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> parts;
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            parts.push_back(action);
            longest = std::max(longest, action->getDuration());
        }
    }
    auto* spawn = new Spawn(std::move(parts), longest);
    spawn->autorelease();
    return spawn;
}

// The size comes from the member because the parameter has been moved from, so actions_ must be
// declared before running_.
Spawn::Spawn(std::vector<FiniteTimeAction*> actions, float seconds)
    : ActionInterval(seconds), actions_(std::move(actions)), running_(actions_.size(), false) {
    for (FiniteTimeAction* action : actions_) {
        action->retain();
    }
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : actions_) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // If starting a part stops this spawn, the remaining parts are not started.
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        running_[i] = true;
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * getDuration();
    // Every call below may run game code that stops this spawn; it then has no target.
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (!running_[i]) {
            continue;
        }
        FiniteTimeAction* part = actions_[i];
        const double length = part->getDuration();
        // Parts of 1 s and 4 s at t = 0.5: now is 2, so the first is finished and the second gets
        // 2 / 4 = 0.5.
        if (t < 1.0f && now + kActionTimeTolerance < length) {
            part->update(static_cast<float>(std::clamp(now / length, 0.0, 1.0)));
            continue;
        }
        part->update(1.0f);
        // Checked again because the update may have led to stop(), which has then already stopped
        // this part.
        if (target_ != nullptr && running_[i]) {
            running_[i] = false;
            part->stop();
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) {
            // Cleared before the call, so a nested stop() passes over this part.
            running_[i] = false;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace engine

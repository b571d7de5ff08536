/*
 * Turns progress into seconds and walks through the steps in order, with ends_ holding the running
 * sum of their durations. An update finishes and stops each step whose end has been reached, then
 * starts the next, until it meets one still in progress. An empty sequence has a duration of 0 and
 * nothing to do.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> steps;
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            steps.push_back(action);
            total += action->getDuration();
        }
    }
    auto* sequence = new Sequence(std::move(steps), static_cast<float>(total));
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(std::vector<FiniteTimeAction*> actions, float seconds)
    : ActionInterval(seconds), actions_(std::move(actions)) {
    // Summed once, in double to keep rounding small over long chains. A later setDuration() on a
    // step does not move the ends stored here.
    double end = 0.0;
    for (FiniteTimeAction* action : actions_) {
        action->retain();
        end += action->getDuration();
        ends_.push_back(end);
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : actions_) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* step = (*it)->reverse();
        if (step == nullptr) {
            // The steps reversed so far can simply be dropped, since reverse() returns them
            // autoreleased.
            return nullptr;
        }
        reversed.push_back(step);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * getDuration();
    // Every call below may run game code that stops this sequence; it then has no target.
    while (target_ != nullptr && current_ < actions_.size()) {
        FiniteTimeAction* step = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            step->startWithTarget(target_);
            if (target_ == nullptr) {
                return;
            }
        }
        // At t = 1 all remaining steps finish, even if rounding leaves now just short of the last
        // end.
        const bool finishes = t >= 1.0f || now + kActionTimeTolerance >= ends_[current_];
        if (!finishes) {
            // Steps of 1 s and 3 s at t = 0.5: now is 2, the first step is finished, and the
            // second begins at 4 - 3 = 1 and gets (2 - 1) / 3, about 0.33. The clamp gives 0 if
            // progress falls back before the step's beginning.
            const double begin = ends_[current_] - step->getDuration();
            const double local = (now - begin) / step->getDuration();
            step->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
            return;
        }
        step->update(1.0f);
        if (target_ == nullptr) {
            return;
        }
        // Moved on before step->stop(), so a hook that stops the whole sequence does not stop this
        // step a second time.
        currentStarted_ = false;
        ++current_;
        step->stop();
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

} // namespace engine

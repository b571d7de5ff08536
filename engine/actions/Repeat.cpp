/*
 * Replays one retained inner action, either a set number of times or without end. The counted
 * repeat turns its progress into seconds and takes the inner action through start, update and stop
 * in each round, finishing several rounds in one update if the time covers them. The endless one
 * steps the inner action directly and restarts it when it is done.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

// Reads the duration straight away, so create() has to turn null away first. Zero times gives a
// duration of 0, and update() then never starts the inner action.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action),
      times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(float t) {
    const double round = inner_->getDuration();
    const double now = static_cast<double>(t) * getDuration();
    // Every call below may run game code that stops this repeat; it then has no target.
    while (target_ != nullptr && completed_ < times_) {
        if (!innerRunning_) {
            // Set before the call, so that a stop() made from inside it still reaches the inner
            // action.
            innerRunning_ = true;
            inner_->startWithTarget(target_);
            if (target_ == nullptr) {
                return;
            }
        }
        const double roundEnd = round * (completed_ + 1);
        // Three rounds of 2 s at t = 0.5: now is 3, so the first round is finished at 2 and the
        // second gets (3 - 2) / 2 = 0.5. At t = 1 the remaining rounds are finished whatever the
        // rounding.
        if (t < 1.0f && now + kActionTimeTolerance < roundEnd) {
            const double local = (now - round * completed_) / round;
            inner_->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
            return;
        }
        inner_->update(1.0f);
        if (target_ == nullptr) {
            return;
        }
        // The round is closed before the inner stop(), so a hook that stops this repeat does not
        // stop the inner action twice.
        innerRunning_ = false;
        ++completed_;
        inner_->stop();
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Every call below may run game code that stops this repeat; it then has no target.
    while (target_ != nullptr && inner_->isDone()) {
        // Taken before the inner action is stopped and restarted: a 1 s round found done at 1.25 s
        // passes 0.25 s on to the next.
        const double leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        if (target_ == nullptr) {
            return;
        }
        inner_->startWithTarget(target_);
        // Without this return, a round of no length could be done again at once and keep the loop
        // from ending.
        if (target_ == nullptr || inner_->getDuration() <= kActionTimeTolerance) {
            return;
        }
        inner_->step(0.0f);
        inner_->step(static_cast<float>(leftover));
    }
}

void RepeatForever::stop() {
    // The inner action is running from start to stop, but may already have been stopped by a
    // stop hook that stopped this repeat too.
    if (inner_->getTarget() != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace engine

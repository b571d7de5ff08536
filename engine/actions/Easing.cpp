/*
 * Wraps an interval action and bends its progress through a curve. The wrapper keeps the clock and
 * takes over the inner action's duration; the inner action is started and stopped along with it
 * but is never stepped, only updated with the eased value. Each clone wraps a clone of the inner
 * action, so two easings never share one.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// How far the back easings swing past their ends (about 10 % of the distance).
constexpr float kBackOvershoot = 1.70158f;

template <class Ease> Ease* handOver(Ease* ease) {
    ease->autorelease();
    return ease;
}

} // namespace

ActionEase::ActionEase(ActionInterval* action)
    : ActionInterval(action->getDuration()), inner_(action) {
    inner_->retain();
}

ActionEase::~ActionEase() {
    inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

void ActionEase::stop() {
    // The inner action may already have lost its target, and is then not stopped a second time.
    if (inner_->getTarget() != nullptr) {
        inner_->stop();
    }
    ActionInterval::stop();
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return action == nullptr ? nullptr : handOver(new EaseExponentialOut(action));
}

EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(getInnerAction()->clone());
}

float EaseExponentialOut::ease(float t) const {
    // The formula alone would end at 1 - 1/1024, leaving the target just short, so the end is set
    // exactly.
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return action == nullptr ? nullptr : handOver(new EaseElasticOut(action, period));
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(getInnerAction()->clone(), period_);
}

float EaseElasticOut::ease(float t) const {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter period of shift makes the wave start at -1, which cancels the added 1 at t = 0.
    // With period 0.3, t = 0.15 gives about 1.35, well past the end.
    const float shift = period_ / 4.0f;
    const float wave = std::sin((t - shift) * 2.0f * std::numbers::pi_v<float> / period_);
    return std::exp2(-10.0f * t) * wave + 1.0f;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return action == nullptr ? nullptr : handOver(new EaseBackIn(action));
}

EaseBackIn* EaseBackIn::clone() const {
    return create(getInnerAction()->clone());
}

float EaseBackIn::ease(float t) const {
    // Negative at first, so the target backs away before moving on: t = 0.5 gives about -0.09.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return action == nullptr ? nullptr : handOver(new EaseBackOut(action));
}

EaseBackOut* EaseBackOut::clone() const {
    return create(getInnerAction()->clone());
}

float EaseBackOut::ease(float t) const {
    // The back-in curve turned around: t = 0.5 gives about 1.09, and t = 1 gives exactly 1.
    const float u = t - 1.0f;
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return action == nullptr ? nullptr : handOver(new EaseOut(action, rate));
}

EaseOut* EaseOut::clone() const {
    return create(getInnerAction()->clone(), rate_);
}

float EaseOut::ease(float t) const {
    // Rates above 1 make the start fast: rate 2 turns t = 0.25 into 0.5. Rate 1 changes nothing.
    return std::pow(t, 1.0f / rate_);
}

} // namespace engine

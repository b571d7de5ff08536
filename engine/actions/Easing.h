#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Plays a timed action with its progress reshaped by a curve that starts at 0 and ends at 1;
// in between the curve may overshoot.
class ActionEase : public ActionInterval {
public:
    ActionEase* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return inner_; }

    ~ActionEase() override;

protected:
    explicit ActionEase(ActionInterval* action);
    virtual float ease(float t) const = 0;

private:
    ActionInterval* inner_;
};

// Fast start, slowing towards the end: 1 - 2^(-10 t).
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;

private:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Overshoots the end and settles in a decaying wave; the period is in units of the duration.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;

private:
    EaseElasticOut(ActionInterval* action, float period) : ActionEase(action), period_(period) {}
    float ease(float t) const override;

    float period_;
};

// Backs away from the end first, then heads for it.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;

private:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Overshoots the end, then settles back on it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;

private:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Slows towards the end: t^(1 / rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

private:
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
    float ease(float t) const override;

    float rate_;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Skews its target to fixed x and y skew angles (degrees).
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float seconds, float skewX, float skewY);

    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    SkewTo(float seconds, float skewX, float skewY)
        : ActionInterval(seconds), endX_(skewX), endY_(skewY) {}

    float endX_;
    float endY_;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
};

// Adds fixed angles (degrees) to its target's x and y skews.
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float seconds, float deltaX, float deltaY);

    SkewBy* clone() const override;
    SkewBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    SkewBy(float seconds, float deltaX, float deltaY)
        : SkewTo(seconds, 0.0f, 0.0f), deltaX_(deltaX), deltaY_(deltaY) {}

    float deltaX_;
    float deltaY_;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns its target to a rotation (degrees, clockwise) the short way round. When it starts it
// reads the node's rotation r and, from r and the target t:
//   s = the remainder of r divided by 360, with the sign of r;
//   d = t - s, less 360 if above 180, then plus 360 if below -180;
// and turns the node from s to s + d. So a quarter turn from 315 ends at 405 rather than 45,
// while one from 405 folds back to 135 and one from 360 to 90: a node that keeps turning by a
// quarter cycles through a fixed set of values that the game can compare exactly.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // The rotation the turn ends at, from the rotation it starts at.
    static float endRotation(float from, float to);

private:
    RotateTo(float seconds, float degrees) : ActionInterval(seconds), to_(degrees) {}

    float to_;
    float start_ = 0.0f;
    float delta_ = 0.0f;
};

// Turns its target by an angle (degrees, clockwise) from the rotation it has when it starts.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float seconds, float degrees) : ActionInterval(seconds), angle_(degrees) {}

    float angle_;
    float start_ = 0.0f;
};

} // namespace engine

#pragma once

#include "engine/actions/PathAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves its target by a fixed offset along a straight line.
class MoveBy : public PathAction {
public:
    static MoveBy* create(float seconds, Vec2 delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    MoveBy(float seconds, Vec2 delta) : PathAction(seconds), delta_(delta) {}
    Vec2 pathAt(float t) const override { return getStartPosition() + delta_ * t; }

    Vec2 delta_;
};

// Moves its target to a fixed position along a straight line from where it starts.
class MoveTo : public PathAction {
public:
    static MoveTo* create(float seconds, Vec2 position);

    MoveTo* clone() const override;

private:
    MoveTo(float seconds, Vec2 position) : PathAction(seconds), end_(position) {}
    // Measured from the end so that the last step lands on the exact position asked for.
    Vec2 pathAt(float t) const override { return end_ + (end_ - getStartPosition()) * (t - 1.0f); }

    Vec2 end_;
};

} // namespace engine

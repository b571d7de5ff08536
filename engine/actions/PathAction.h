#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Base of the actions that carry their target along a path (moves, Bézier curves). Paths add
// up: a change of the node's position made while the action runs (by another path action, or
// directly) is kept and the path carries on from there, so a bob running on top of an entrance
// move ends where both together lead. The path starts where the node is at the action's first
// step, so two moves run in the same frame both apply in full (two moves to one point both land
// on it). An undisturbed path ends exactly on its end point.
class PathAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    explicit PathAction(float seconds) : ActionInterval(seconds) {}
    // Where the path alone puts the node at progress t, from the position it started at.
    virtual Vec2 pathAt(float t) const = 0;

    Vec2 getStartPosition() const { return start_; }

private:
    bool begun_ = false;
    Vec2 start_;
    Vec2 drift_;
    Vec2 previous_;
};

} // namespace engine

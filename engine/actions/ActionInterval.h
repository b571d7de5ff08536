#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Times within this many seconds of a boundary count as having reached it, so that an action
// driven by whole frames ends on the frame that counting frames predicts rather than one
// frame late because the frame steps did not add up exactly.
inline constexpr double kActionTimeTolerance = 1e-4;

// Base of every timed action. Derived actions override startWithTarget (read the node's
// starting state), update(t) (apply progress t in [0, 1]) and stop (tidy up); the base keeps
// the clock.
//
// The clock: the first step after the action starts sets up at elapsed 0 and applies update(0)
// whatever its dt (an action of duration 0 applies update(1) there, so its whole change lands at
// the next frame's action step, never at the moment it is run). Each later step adds its dt.
// The action is done in the first step whose elapsed time reaches its duration, and that step
// applies update(1). At 60 frames per second an action started before frame 0's step is done
// at frame round-up(duration * 60); a 0.5 s delay followed by a 0.47 s action has the second
// one start at frame 30 and end at frame 59, the first frame at or after 0.97 s.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    // Seconds since the first step; may exceed the duration by part of a frame once done.
    double getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    explicit ActionInterval(float seconds) : FiniteTimeAction(seconds) {}

    // The set-up of a derived action made with the default constructor: takes the duration,
    // refusing one that is negative or not a number.
    bool initWithDuration(float seconds);

private:
    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Plays an action a number of times back to back; each round starts with the time the
// previous one left over.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    ~Repeat() override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Plays an action again and again until it is stopped; it is never done. Each round starts in
// the frame the previous one ends, with the time left over, so rounds keep their length over
// any number of frames. A round of duration 0 runs once per frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float) override {}
    void stop() override;
    bool isDone() const override { return false; }

    ~RepeatForever() override;

private:
    explicit RepeatForever(ActionInterval* action);

    ActionInterval* inner_;
};

} // namespace engine

#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action of duration 0 that does its whole work in one go: at its first step when run on
// its own, or when a sequence reaches it. Until then it counts as running.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() = default;
    // The work itself, done once per start.
    virtual void execute() = 0;

private:
    bool done_ = false;
};

} // namespace engine

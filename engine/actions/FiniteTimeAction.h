#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known length in seconds; the building block of sequences and spawns.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    // The action played backwards, autoreleased, or null for actions that have no natural
    // reverse (absolute targets such as a move-to).
    virtual FiniteTimeAction* reverse() const { return nullptr; }

    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    FiniteTimeAction() = default;
    explicit FiniteTimeAction(float seconds) : duration_(seconds) {}

private:
    float duration_ = 0.0f;
};

} // namespace engine

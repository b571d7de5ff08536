#pragma once

#include "engine/events/Touch.h"

namespace engine {

// What a touch callback is told besides the touch itself.
class Event {
public:
    explicit Event(TouchPhase phase) : phase_(phase) {}
    TouchPhase getPhase() const { return phase_; }

private:
    TouchPhase phase_;
};

} // namespace engine

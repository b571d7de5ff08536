#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// One finger (or the mouse) on the view. The view location is in the frame's pixels with the
// origin at the top left; the location is the same point in design units, origin bottom left.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 locationInView, Vec2 location, Vec2 startLocation)
        : id_(id), locationInView_(locationInView), location_(location),
          startLocation_(startLocation) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getLocationInView() const { return locationInView_; }
    Vec2 getStartLocation() const { return startLocation_; }

private:
    int id_ = 0;
    Vec2 locationInView_;
    Vec2 location_;
    Vec2 startLocation_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

} // namespace engine

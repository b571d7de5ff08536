#pragma once

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

#include <functional>
#include <set>

namespace engine {

class Event;

// Single-touch listener. Returning true from began claims the touch: moved, ended and
// cancelled of that touch then reach this listener. A swallowing listener that claims a touch
// keeps it from every listener below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallowTouches_ = false;
    std::set<int> claimedTouches_;
};

} // namespace engine

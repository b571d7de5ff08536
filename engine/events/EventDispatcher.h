#pragma once

#include "engine/events/Touch.h"

#include <vector>

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class Node;
struct PhysicsContact;

// The one dispatcher of touches and physics contacts. Its on/off switch gates both: while it
// is off, touches are dropped and contacts are not delivered (a contact nobody hears collides).
//
// Order is the scene graph's: the node drawn last (on top) hears first. A listener hears only
// while its node is part of the running scene and not paused itself.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    std::size_t getListenerCount() const { return listeners_.size(); }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Front ends queue touches as they arrive; the frame hands them out before anything else.
    void queueTouch(TouchPhase phase, const Touch& touch);
    void dispatchQueuedTouches();
    void dispatchTouch(TouchPhase phase, const Touch& touch);
    // Dropped with the frame loop stopped or when a scene change throws pending input away.
    void clearQueuedTouches() { queued_.clear(); }

    bool dispatchContactBegin(PhysicsContact& contact);
    void dispatchContactSeparate(PhysicsContact& contact);

private:
    struct QueuedTouch {
        TouchPhase phase;
        Touch touch;
    };

    // Listeners of `type` that can hear now, the topmost node first.
    std::vector<EventListener*> hearingListeners(int type) const;

    std::vector<EventListener*> listeners_;
    std::vector<QueuedTouch> queued_;
    bool enabled_ = true;
};

} // namespace engine

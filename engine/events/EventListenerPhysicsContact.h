#pragma once

#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

struct PhysicsContact;

// Hears the contacts of the running scene's physics world. Begin answers whether the pair
// should collide physically; every listener hears the contact and one false answer decides.
class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&)> onContactSeparate;

private:
    EventListenerPhysicsContact() : EventListener(Type::PhysicsContact) {}
};

} // namespace engine

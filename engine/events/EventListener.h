#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A listener is bound to a node: it hears events only while that node is on the running
// stage and not paused, and the node's place in the drawing order sets who hears first.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, PhysicsContact };

    Type getType() const { return type_; }
    Node* getAssociatedNode() const { return node_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool registered_ = false;
};

} // namespace engine

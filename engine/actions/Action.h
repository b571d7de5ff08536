#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts an action on its target
// when it is run, steps it once per frame and stops it when it is done or removed; a stopped
// action has no target until it is started again.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, autoreleased copy that has not been started.
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances the action by one frame of dt seconds.
    virtual void step(float dt);
    // Applies the action at progress t: 0 at its start, 1 at its end (easings may overshoot).
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

} // namespace engine

#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides and shows its target `times` times over its duration: each of the equal slices starts
// hidden and ends shown. The visibility the node had when the blink started comes back when it
// stops, whether it ran out or was stopped early.
class Blink : public ActionInterval {
public:
    static Blink* create(float seconds, int times);

    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Blink(float seconds, int times) : ActionInterval(seconds), times_(times) {}

    int times_;
    bool originallyVisible_ = true;
};

} // namespace engine

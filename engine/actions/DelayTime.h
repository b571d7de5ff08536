#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for its duration; the pause between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float) override {}

private:
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}
};

} // namespace engine

/*
 * Creates pauses that carry nothing but a duration, which is why reversing one is just cloning it.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float seconds) {
    auto* action = new DelayTime(seconds);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

DelayTime* DelayTime::reverse() const {
    return clone();
}

} // namespace engine

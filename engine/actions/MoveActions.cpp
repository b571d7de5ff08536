/*
 * Creates, copies and reverses straight-line moves; where the node is at each step comes from the
 * pathAt() overrides in the header.
 */
#include "engine/actions/MoveActions.h"

namespace engine {

MoveBy* MoveBy::create(float seconds, Vec2 delta) {
    auto* action = new MoveBy(seconds, delta);
    action->autorelease();
    return action;
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), delta_);
}

MoveBy* MoveBy::reverse() const {
    // The same time with the opposite offset: (30, -10) becomes (-30, 10).
    return create(getDuration(), -delta_);
}

MoveTo* MoveTo::create(float seconds, Vec2 position) {
    auto* action = new MoveTo(seconds, position);
    action->autorelease();
    return action;
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

} // namespace engine

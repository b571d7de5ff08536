/*
 * Builds the menu buttons' two animations and their hit test; the caller runs the returned actions
 * on its buttons.
 */
#include "screens/MenuSupport.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewActions.h"
#include "engine/base/RandomSource.h"
#include "engine/scene/Node.h"

engine::ActionInterval* PressBounce(float step) {
    return engine::Sequence::create(engine::ScaleTo::create(step, 0.9f),
                                    engine::ScaleTo::create(step, 1.0f));
}

engine::ActionInterval* IdleWiggle(engine::RandomSource& random) {
    constexpr double kTwoToThe32 = 4294967296.0;
    // The product is a double before the division, so no fraction is lost: a draw of 2147483648
    // gives 3 + 1 = 4 s.
    const auto pause = static_cast<float>(3.0 + 2.0 * random.next() / kTwoToThe32);
    // The two skews cancel out and the last scale is absolute, so passes add up no drift.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::SkewBy::create(0.4f, 0.0f, 2.0f), engine::SkewBy::create(0.4f, 0.0f, -2.0f),
        engine::DelayTime::create(pause), engine::ScaleTo::create(0.1f, 1.15f),
        engine::ScaleTo::create(0.1f, 1.0f)));
}

bool ButtonHit(const engine::Node* button, engine::Vec2 point) {
    return button != nullptr && button->getBoundingBox().containsPoint(point);
}

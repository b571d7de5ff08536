/*
 * Builds each idle motion as an endless engine sequence, made anew on every call because a running
 * action belongs to one node.
 */
#include "play/IdleActions.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"

using namespace engine;

// ScaleTo sets absolute values, so each 3 s cycle ends at scale 1.
RepeatForever* createMagnetSquash() {
    return RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f), ScaleTo::create(0.5f, 1.0f, 0.5f),
                         EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
}

RepeatForever* createBallPulse() {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f)));
}

// The relative turns pass through -25, 0, 25 and 0 degrees, so the starting rotation is kept.
RepeatForever* createPickupWobble() {
    return RepeatForever::create(
        Sequence::create(RotateBy::create(1.0f, -25.0f), RotateBy::create(1.0f, 25.0f),
                         RotateBy::create(1.0f, 25.0f), RotateBy::create(1.0f, -25.0f)));
}

#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class ActionInterval;
class Node;
class RandomSource;
} // namespace engine

// What the menu screens share: their button animations and their hit test.

// The tap feedback of a menu button: down to 0.9 and back to 1.0, `step` seconds each way.
engine::ActionInterval* PressBounce(float step);

// The idle loop of a menu button, for ever: a skew there and back, a pause, a quick swell. The
// pause lies between 3 and 5 s; it is drawn from `random` once, here, so every pass of one
// button's loop pauses equally long.
engine::ActionInterval* IdleWiggle(engine::RandomSource& random);

// The button's box, in its parent's coordinates, holds `point`. Visibility and opacity play no
// part: only the screens' guards make a hidden or faded button inert.
bool ButtonHit(const engine::Node* button, engine::Vec2 point);

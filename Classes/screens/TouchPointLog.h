#pragma once

#include "engine/math/Vec2.h"

// Notes `point`, a touch in a screen's own coordinates, in the log as "Vec2(x,y)" rounded to
// whole units: the form the screens' layout code takes, so a place tapped on a device can be
// copied from the log.
void LogTouchPoint(engine::Vec2 point);

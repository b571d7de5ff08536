/*
 * Formats a touch point for the log; (12.6, 7.2) comes out as "Vec2(13,7)".
 */
#include "screens/TouchPointLog.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"

void LogTouchPoint(engine::Vec2 point) {
    engine::Director::getInstance()->getLog().logf("Vec2(%.0f,%.0f)", static_cast<double>(point.x),
                                                   static_cast<double>(point.y));
}

/*
 * Evaluates cubic curves for two movements that differ in their frame: one adds offsets to the
 * start position, the other uses the given points as they are.
 */
#include "engine/actions/BezierActions.h"

namespace engine {

namespace {

Vec2 cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // The four weights add up to 1; t = 0 gives p0 and t = 1 gives p3.
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

} // namespace

BezierBy* BezierBy::create(float seconds, const BezierConfig& config) {
    auto* action = new BezierBy(seconds, config);
    action->autorelease();
    return action;
}

BezierBy* BezierBy::clone() const {
    return create(getDuration(), config_);
}

BezierBy* BezierBy::reverse() const {
    // The control points swap places and are measured from the old end: with points (20, 50), (80,
    // 50) and end (100, 0), the reverse has (-20, 50), (-80, 50) and (-100, 0).
    const Vec2 end = config_.endPosition;
    return create(getDuration(),
                  BezierConfig{config_.controlPoint2 - end, config_.controlPoint1 - end, -end});
}

Vec2 BezierBy::pathAt(float t) const {
    return getStartPosition() +
           cubic({}, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
}

BezierTo* BezierTo::create(float seconds, const BezierConfig& config) {
    auto* action = new BezierTo(seconds, config);
    action->autorelease();
    return action;
}

BezierTo* BezierTo::clone() const {
    return create(getDuration(), config_);
}

Vec2 BezierTo::pathAt(float t) const {
    return cubic(getStartPosition(), config_.controlPoint1, config_.controlPoint2,
                 config_.endPosition, t);
}

} // namespace engine

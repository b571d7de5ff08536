#pragma once

#include "engine/actions/PathAction.h"
#include "engine/math/Vec2.h"

namespace engine {

// A cubic curve from the node's position through two control points to an end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The curve's points are offsets from where the node starts.
class BezierBy : public PathAction {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);

    BezierBy* clone() const override;
    // Runs the same curve backwards, ending where the forward one started.
    BezierBy* reverse() const override;

private:
    BezierBy(float seconds, const BezierConfig& config) : PathAction(seconds), config_(config) {}
    Vec2 pathAt(float t) const override;

    BezierConfig config_;
};

// The curve's points are positions in the parent's space.
class BezierTo : public PathAction {
public:
    static BezierTo* create(float seconds, const BezierConfig& config);

    BezierTo* clone() const override;

private:
    BezierTo(float seconds, const BezierConfig& config) : PathAction(seconds), config_(config) {}
    Vec2 pathAt(float t) const override;

    BezierConfig config_;
};

} // namespace engine

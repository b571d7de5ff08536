#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonData.h"

#include <span>
#include <vector>

namespace engine {

// An animation placed at a moment of its own time line.
struct TrackTime {
    const AnimationData* animation = nullptr;
    float time = 0.0f;
    bool loop = false;
};

// Every bone's transform from bone space to skeleton space, and every slot's colour.
struct SkeletonPose {
    std::vector<AffineTransform> boneToSkeleton;
    std::vector<Color4B> slotColors;
};

// Where an animation's clock reads `time` seconds after its start: wrapped when looping, held at
// the end otherwise.
float animationTime(const AnimationData& animation, float time, bool loop);

// Poses the skeleton: the setup pose, then each track in order, later tracks over earlier ones.
SkeletonPose evaluatePose(const SkeletonData& skeleton, std::span<const TrackTime> tracks);

} // namespace engine

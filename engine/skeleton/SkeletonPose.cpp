/*
 * Computes where each bone is and how each slot is coloured at given animation times. evaluatePose
 * copies the setup pose into local values, lets each track overwrite the properties it animates,
 * then turns the local values into matrices and chains them from parent to child. Nothing is kept
 * between calls, so the same skeleton and tracks give the same pose.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A bone relative to its parent, kept as separate values until all tracks are applied. It is
// filled by position, so the field order matters.
struct LocalPose {
    float x, y, rotation, scaleX, scaleY;
};

float lerp(float from, float to, float f) {
    return from + (to - from) * f;
}

std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, float f) {
    // Rounds to nearest, so halfway from 0 to 255 is 127.5 and gives 128.
    return static_cast<std::uint8_t>(std::lround(lerp(from, to, f)));
}

VectorKey blend(const VectorKey& a, const VectorKey& b, float f) {
    return {0.0f, lerp(a.x, b.x, f), lerp(a.y, b.y, f)};
}

AngleKey blend(const AngleKey& a, const AngleKey& b, float f) {
    // Angles blend as plain numbers, not along the shorter arc: from 350 to 10 the bone turns back
    // through 180.
    return {0.0f, lerp(a.angle, b.angle, f)};
}

ColorKey blend(const ColorKey& a, const ColorKey& b, float f) {
    return {0.0f,
            {lerpChannel(a.color.r, b.color.r, f), lerpChannel(a.color.g, b.color.g, f),
             lerpChannel(a.color.b, b.color.b, f), lerpChannel(a.color.a, b.color.a, f)}};
}

// The timeline's value at `time`: held before the first and after the last key, linear between.
template <typename Key> Key sample(const std::vector<Key>& keys, float time) {
    // Reads the front key at once, so `keys` must not be empty; applyTrack checks this before each
    // call.
    if (time <= keys.front().time) {
        return keys.front();
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (time < next.time) {
            const Key& previous = keys[i - 1];
            const float span = next.time - previous.time;
            return blend(previous, next, span > 0.0f ? (time - previous.time) / span : 1.0f);
        }
    }
    return keys.back();
}

void applyTrack(const TrackTime& track, const SkeletonData& skeleton, std::vector<LocalPose>& bones,
                std::vector<Color4B>& slotColors) {
    const float time = animationTime(*track.animation, track.time, track.loop);
    for (const BoneTimelines& timelines : track.animation->bones) {
        // The indices are used unchecked, so a track's animation has to come from this same
        // skeleton.
        const BoneData& setup = skeleton.bones[static_cast<std::size_t>(timelines.bone)];
        LocalPose& pose = bones[static_cast<std::size_t>(timelines.bone)];
        if (!timelines.translate.empty()) {
            const VectorKey offset = sample(timelines.translate, time);
            // Built from the setup value, not from the current pose, so a later track replaces
            // what an earlier one set for this property and does not add to it.
            pose.x = setup.x + offset.x;
            pose.y = setup.y + offset.y;
        }
        if (!timelines.rotate.empty()) {
            pose.rotation = setup.rotation + sample(timelines.rotate, time).angle;
        }
        if (!timelines.scale.empty()) {
            const VectorKey factor = sample(timelines.scale, time);
            pose.scaleX = setup.scaleX * factor.x;
            pose.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const SlotTimelines& timelines : track.animation->slots) {
        if (!timelines.color.empty()) {
            slotColors[static_cast<std::size_t>(timelines.slot)] =
                sample(timelines.color, time).color;
        }
    }
}

AffineTransform localTransform(const LocalPose& pose) {
    const float radians = pose.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Each scale multiplies one axis's pair of numbers, so the bone is scaled along its own axes
    // before it is rotated and moved.
    return {cosine * pose.scaleX,
            sine * pose.scaleX,
            -sine * pose.scaleY,
            cosine * pose.scaleY,
            pose.x,
            pose.y};
}

} // namespace

float animationTime(const AnimationData& animation, float time, bool loop) {
    // Also keeps a zero duration out of fmod, which would return NaN.
    if (animation.duration <= 0.0f) {
        return 0.0f;
    }
    if (loop) {
        // With duration 2, time 5 gives 1, and time 2 wraps to 0, so a loop never shows its exact
        // end.
        return std::fmod(time, animation.duration);
    }
    return std::min(time, animation.duration);
}

SkeletonPose evaluatePose(const SkeletonData& skeleton, std::span<const TrackTime> tracks) {
    std::vector<LocalPose> bones;
    bones.reserve(skeleton.bones.size());
    for (const BoneData& bone : skeleton.bones) {
        bones.push_back({bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
    }
    SkeletonPose pose;
    for (const SlotData& slot : skeleton.slots) {
        // One colour per slot in slot order; skeletonQuads indexes this vector by slot number.
        pose.slotColors.push_back(slot.color);
    }
    for (const TrackTime& track : tracks) {
        // A null animation marks an empty track.
        if (track.animation != nullptr) {
            applyTrack(track, skeleton, bones, pose.slotColors);
        }
    }
    // Parents come before their children, so one pass composes every chain.
    pose.boneToSkeleton.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const AffineTransform local = localTransform(bones[i]);
        const int parent = skeleton.bones[i].parent;
        pose.boneToSkeleton.push_back(
            parent < 0 ? local
                       : pose.boneToSkeleton[static_cast<std::size_t>(parent)].after(local));
    }
    return pose;
}

} // namespace engine

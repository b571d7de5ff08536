#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The setup pose of one bone; lengths already multiplied by the skeleton scale.
struct BoneData {
    std::string name;
    int parent = -1; // index into SkeletonData::bones, -1 for the root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f; // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::optional<std::string> attachment; // empty: the slot draws nothing
    Color4B color;
};

// A textured rectangle centred at (x, y) in its slot's bone space.
struct AttachmentData {
    std::string name;
    std::string region;
    std::optional<float> width; // unset: the region's width times the skeleton scale
    std::optional<float> height;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
};

struct VectorKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

struct AngleKey {
    float time = 0.0f;
    float angle = 0.0f;
};

struct ColorKey {
    float time = 0.0f;
    Color4B color;
};

struct BoneTimelines {
    int bone = 0;
    std::vector<VectorKey> translate;
    std::vector<AngleKey> rotate;
    std::vector<VectorKey> scale;
};

struct SlotTimelines {
    int slot = 0;
    std::vector<ColorKey> color;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

struct SkeletonData {
    Rect box; // the area the drawing occupies, in skeleton space
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AttachmentData> attachments;
    std::vector<AnimationData> animations;
    float scale = 1.0f;

    const AnimationData* findAnimation(const std::string& name) const;
    const AttachmentData* findAttachment(const std::string& name) const;
};

} // namespace engine

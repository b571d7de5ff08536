#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// One attachment ready to draw: corners in skeleton space (bottom-left, bottom-right, top-right,
// top-left), the page rectangle they show, and the slot colour.
struct SkeletonQuad {
    std::array<Vec2, 4> corners;
    AtlasRegion region;
    Color4B color;
};

// The attachments of the posed skeleton in draw order. Slots that draw nothing are skipped; a
// slot whose attachment or region is unknown adds its name to `unresolved` when given.
std::vector<SkeletonQuad> skeletonQuads(const SkeletonData& skeleton, const SkeletonAtlas& atlas,
                                        const SkeletonPose& pose,
                                        std::vector<std::string>* unresolved = nullptr);

} // namespace engine

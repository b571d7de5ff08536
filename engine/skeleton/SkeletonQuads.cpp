/*
 * Builds the textured quads for a posed skeleton. Each slot leads by name to an attachment and
 * from there to an atlas region; the attachment's rectangle is then carried through its own
 * transform and its bone's into skeleton space. The pose must have been evaluated from the same
 * skeleton, since bones and slot colours are matched by index.
 */
#include "engine/skeleton/SkeletonQuads.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

AffineTransform attachmentTransform(const AttachmentData& attachment) {
    const float radians = attachment.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, attachment.x, attachment.y};
}

} // namespace

std::vector<SkeletonQuad> skeletonQuads(const SkeletonData& skeleton, const SkeletonAtlas& atlas,
                                        const SkeletonPose& pose,
                                        std::vector<std::string>* unresolved) {
    std::vector<SkeletonQuad> quads;
    for (std::size_t i = 0; i < skeleton.slots.size(); ++i) {
        const SlotData& slot = skeleton.slots[i];
        if (!slot.attachment) {
            continue;
        }
        const AttachmentData* attachment = skeleton.findAttachment(*slot.attachment);
        const AtlasRegion* region =
            attachment != nullptr ? atlas.findRegion(attachment->region) : nullptr;
        if (region == nullptr) {
            if (unresolved != nullptr) {
                unresolved->push_back(slot.name);
            }
            continue;
        }
        // A given width was scaled during parsing, while the region's is in pixels and is scaled
        // here: 64 pixels at scale 0.5 give 32, so a half width of 16.
        const float halfWidth =
            attachment->width.value_or(static_cast<float>(region->width) * skeleton.scale) / 2.0f;
        const float halfHeight =
            attachment->height.value_or(static_cast<float>(region->height) * skeleton.scale) / 2.0f;
        // The attachment's transform acts first, placing the rectangle within the bone's space.
        const AffineTransform toSkeleton =
            pose.boneToSkeleton[static_cast<std::size_t>(slot.bone)].after(
                attachmentTransform(*attachment));
        quads.push_back(
            {{toSkeleton.apply({-halfWidth, -halfHeight}),
              toSkeleton.apply({halfWidth, -halfHeight}), toSkeleton.apply({halfWidth, halfHeight}),
              toSkeleton.apply({-halfWidth, halfHeight})},
             *region,
             pose.slotColors[i]});
    }
    return quads;
}

} // namespace engine

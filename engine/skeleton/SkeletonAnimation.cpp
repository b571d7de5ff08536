#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/skeleton/SkeletonQuads.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kEndTolerance = 1e-4f;

// An unresolved path and a failed read both give nullopt and the same error text.
std::optional<std::string> readText(const std::string& file, std::string& error) {
    const FileSystem& files = Director::getInstance()->getFileSystem();
    const std::string path = files.fullPathForFilename(file);
    auto text = path.empty() ? std::nullopt : files.getStringFromFile(path);
    if (!text) {
        error = "not found";
    }
    return text;
}

// Maps the region's pixel rectangle, origin bottom-left, onto the quad's corners.
AffineTransform quadTransform(const SkeletonQuad& quad) {
    const float width = static_cast<float>(quad.region.width);
    const float height = static_cast<float>(quad.region.height);
    // Each vector is the step for one source pixel: a region 64 pixels wide drawn 32 units wide
    // gives a length of 0.5. The divisions need a non-zero region, which draw checks before
    // calling.
    const Vec2 alongX = (quad.corners[1] - quad.corners[0]) / width;
    const Vec2 alongY = (quad.corners[3] - quad.corners[0]) / height;
    return {alongX.x, alongX.y, alongY.x, alongY.y, quad.corners[0].x, quad.corners[0].y};
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // Treats 255 as full strength, so multiplying by 255 changes nothing. Adding 127 rounds to
    // nearest: 3 times 128 is 384, which gives 2 where plain division would give 1.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    if (page_ != nullptr) {
        page_->release();
    }
}

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile,
                                             const std::string& atlasFile, float scale) {
    auto* node = new SkeletonAnimation();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // The result is ignored on purpose of the contract: a node whose files cannot be read is still
    // returned, and null means that init failed.
    node->initWithFiles(jsonFile, atlasFile, scale);
    node->autorelease();
    return node;
}

bool SkeletonAnimation::initWithFiles(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale) {
    scheduleUpdate();
    if (!loadFiles(jsonFile, atlasFile, scale)) {
        // The skeleton may have loaded before the atlas failed, so it is dropped here; the other
        // methods test skeleton_ alone to recognise an empty node.
        skeleton_.reset();
        setContentSize({});
        return false;
    }
    placeBox();
    refreshPose();
    return true;
}

bool SkeletonAnimation::loadFiles(const std::string& jsonFile, const std::string& atlasFile,
                                  float scale) {
    DebugLog& log = Director::getInstance()->getLog();
    std::string error;
    Director* director = Director::getInstance();
    skeleton_ = director->getSkeletonDataCache().getSkeleton(director->getFileSystem(), jsonFile,
                                                             scale, error);
    if (!skeleton_) {
        log.warn("SkeletonAnimation: cannot read \"" + jsonFile + "\" (" + error +
                 "); the node stays empty");
        return false;
    }
    const auto atlasText = readText(atlasFile, error);
    const auto atlas = atlasText ? parseSkeletonAtlas(*atlasText, error) : std::nullopt;
    if (!atlas) {
        log.warn("SkeletonAnimation: cannot read \"" + atlasFile + "\" (" + error +
                 "); the node stays empty");
        return false;
    }
    atlas_ = *atlas;
    // The cache names a missing page image in the log; the skeleton still poses without it.
    page_ = Director::getInstance()->getTextureCache()->addImage(atlas_.pageImage);
    if (page_ != nullptr) {
        page_->retain();
    }
    std::vector<std::string> unresolved;
    skeletonQuads(*skeleton_, atlas_, evaluatePose(*skeleton_, {}), &unresolved);
    for (const std::string& slot : unresolved) {
        log.warn("SkeletonAnimation: slot \"" + slot + "\" of \"" + jsonFile +
                 "\" names an unknown attachment or region; it draws nothing");
    }
    return true;
}

void SkeletonAnimation::placeBox() {
    const Rect& box = skeleton_->box;
    // A box with origin (-50, 0) and size 100 by 200 gives the anchor (0.5, 0). A side of zero
    // length gets 0 instead of a division by zero.
    setContentSize(box.size);
    // The anchor sits on the skeleton's origin, so the position places the origin.
    setAnchorPoint({box.size.width > 0.0f ? -box.origin.x / box.size.width : 0.0f,
                    box.size.height > 0.0f ? -box.origin.y / box.size.height : 0.0f});
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) {
        return false;
    }
    const auto index = static_cast<std::size_t>(track);
    if (tracks_.size() <= index) {
        tracks_.resize(index + 1);
    }
    const AnimationData* animation = skeleton_ ? skeleton_->findAnimation(name) : nullptr;
    if (animation == nullptr) {
        Director::getInstance()->getLog().warn("SkeletonAnimation: no animation \"" + name + "\"");
    }
    tracks_[index] = {animation, 0.0f, loop};
    refreshPose();
    return animation != nullptr;
}

void SkeletonAnimation::clearTracks() {
    tracks_.clear();
    refreshPose();
}

bool SkeletonAnimation::isComplete() const {
    // No tracks, or only empty ones, count as complete, while a looping animation never does. The
    // exact time comparison works because update sets a finished track to precisely its duration.
    return std::all_of(tracks_.begin(), tracks_.end(), [](const TrackTime& track) {
        return track.animation == nullptr ||
               (!track.loop && track.time >= track.animation->duration);
    });
}

void SkeletonAnimation::update(float dt) {
    if (!skeleton_ || tracks_.empty()) {
        return;
    }
    for (TrackTime& track : tracks_) {
        if (track.animation == nullptr) {
            continue;
        }
        track.time += dt;
        // With a duration of 2, a looping clock at 2.1 wraps to 0.1. A loop of zero length skips
        // the wrap, since fmod by zero gives NaN.
        const float duration = track.animation->duration;
        if (!track.loop) {
            // Frame steps summed in floats fall a hair short of the end; that hair is the end.
            track.time = track.time >= duration - kEndTolerance ? duration : track.time;
        } else if (duration > 0.0f) {
            // Wrapping here keeps the clock precise however long the loop runs.
            track.time = std::fmod(track.time, duration);
        }
    }
    refreshPose();
}

void SkeletonAnimation::refreshPose() {
    if (skeleton_) {
        // With no tracks left this evaluates the skeleton without animation, so clearTracks does
        // not freeze the last frame.
        pose_ = evaluatePose(*skeleton_, tracks_);
    }
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                             std::uint8_t opacity) {
    if (!skeleton_ || page_ == nullptr) {
        return;
    }
    // Quads are in skeleton coordinates, while the node's content starts at the box's corner.
    // Subtracting the box origin moves one to the other: with an origin of x = -50, the skeleton's
    // own origin lands at x = 50 in the node.
    const Vec2 origin = skeleton_->box.origin;
    const AffineTransform skeletonToWorld =
        nodeToWorld.after(AffineTransform{1, 0, 0, 1, -origin.x, -origin.y});
    const Color3B tint = getColor();
    for (const SkeletonQuad& quad : skeletonQuads(*skeleton_, atlas_, pose_)) {
        // An empty region must be skipped before quadTransform divides by its size.
        if (quad.region.width <= 0 || quad.region.height <= 0 || quad.color.a == 0) {
            continue;
        }
        const Rect source{static_cast<float>(quad.region.x), static_cast<float>(quad.region.y),
                          static_cast<float>(quad.region.width),
                          static_cast<float>(quad.region.height)};
        // The node's tint scales the colour channels, and its opacity scales alpha alone.
        const Color4B color{multiply(quad.color.r, tint.r), multiply(quad.color.g, tint.g),
                            multiply(quad.color.b, tint.b), multiply(quad.color.a, opacity)};
        // The quad's transform applies first, taking source pixels to skeleton coordinates, and
        // skeletonToWorld then places them in the world.
        renderer.drawTexture(*page_, source, skeletonToWorld.after(quadTransform(quad)), color);
    }
}

} // namespace engine

#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

// Plays the animations of a skeleton (engine/skeleton/FORMAT.md) and draws its attachments. The
// node's position is the skeleton's origin and its content size the skeleton's box. Files that
// cannot be read give an empty node of size 0 that draws nothing.
class SkeletonAnimation : public Node {
public:
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile,
                                     float scale = 1.0f);
    bool initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);

    // Starts the named animation at its beginning on the track; false, leaving the track empty,
    // when the skeleton has no such animation.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTracks();
    // Every track's one-shot animation has reached its end (also true with nothing playing).
    bool isComplete() const;

    bool hasSkeleton() const { return skeleton_ != nullptr; }
    const SkeletonPose& getPose() const { return pose_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t opacity) override;

protected:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

private:
    bool loadFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);
    void placeBox();
    void refreshPose();

    std::shared_ptr<const SkeletonData> skeleton_;
    SkeletonAtlas atlas_;
    Texture* page_ = nullptr;
    std::vector<TrackTime> tracks_;
    SkeletonPose pose_;
};

} // namespace engine

#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

// A particle effect read from a plist file, emitting around the node's origin in its own space.
// A file that cannot be read gives an empty system that has finished at once.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    // Ends the emission; the particles already out live their lives.
    void stopSystem();
    // Starts the emission again from the beginning.
    void resetSystem();
    bool isActive() const { return emitter_.isActive(); }
    // Emission over and the last particle gone.
    bool isFinished() const { return emitter_.isFinished(); }

    // When set, the system leaves its parent once it has finished.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    const ParticleEmitter& getEmitter() const { return emitter_; }
    std::size_t getParticleCount() const { return emitter_.particles().size(); }
    Texture* getTexture() const { return texture_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t opacity) override;

protected:
    ParticleSystem();
    ~ParticleSystem() override;

private:
    void loadTexture(const std::string& plistPath, const std::string& textureFile);

    ParticleEmitter emitter_;
    Texture* texture_ = nullptr;
    bool autoRemoveOnFinish_ = false;
};

} // namespace engine

#pragma once

#include "engine/particles/ParticleConfig.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// One live particle, in the emitter's own space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    ParticleColor color;
    ParticleColor colorPerSecond;
    float size = 0.0f;
    float sizePerSecond = 0.0f;
    float rotation = 0.0f; // degrees clockwise, as nodes turn
    float rotationPerSecond = 0.0f;
    float timeToLive = 0.0f;
};

// The simulation of a gravity emitter, free of any node so it can be stepped on its own. Draws
// every random number from the source it is given, so a seeded source replays a run exactly.
class ParticleEmitter {
public:
    using RandomDraw = std::function<std::uint32_t()>;

    explicit ParticleEmitter(ParticleConfig config = {});

    // Emits what the elapsed time calls for, then moves, fades and ages every particle.
    void update(float dt, const RandomDraw& random);

    // Ends the emission; particles already out live on.
    void stop();
    // Starts the emission again from the beginning, with no particles out.
    void reset();

    bool isActive() const { return active_; }
    // Stopped or expired, and the last particle gone.
    bool isFinished() const { return !active_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }

private:
    void emitOne(const RandomDraw& random);

    ParticleConfig config_;
    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
    bool active_ = true;
};

} // namespace engine

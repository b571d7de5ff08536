#pragma once

#include "engine/math/Vec2.h"

#include <optional>
#include <string>

namespace engine {

// A colour with float channels in [0, 1], as particle files write them.
struct ParticleColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// The most particles one emitter keeps alive. The game's own effects use at most 60; a file
// asking for more gets this many.
inline constexpr int kMaxParticlesPerEmitter = 5000;

// What a particle file describes; angles in degrees counter-clockwise, times in seconds.
struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1.0f; // -1: emits for ever
    float lifespan = 0.0f;
    float lifespanVariance = 0.0f;
    float angle = 0.0f;
    float angleVariance = 0.0f;
    float speed = 0.0f;
    float speedVariance = 0.0f;
    Vec2 sourcePositionVariance;
    Vec2 gravity;
    float startSize = 0.0f;
    float startSizeVariance = 0.0f;
    float finishSize = 0.0f; // -1: keeps the start size
    float finishSizeVariance = 0.0f;
    ParticleColor startColor;
    ParticleColor startColorVariance;
    ParticleColor finishColor;
    ParticleColor finishColorVariance;
    float rotationStart = 0.0f;
    float rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f;
    float rotationEndVariance = 0.0f;
    int emitterType = 0; // 0: gravity, the only kind simulated
    std::string textureFileName;
    int blendFuncSource = 0;
    int blendFuncDestination = 0;

    // Particles per second that keep a full system topped up.
    float emissionRate() const {
        return lifespan > 0.0f ? static_cast<float>(maxParticles) / lifespan : 0.0f;
    }
};

// Reads an XML property list of particle settings. On failure returns nothing and says why in
// `error`.
std::optional<ParticleConfig> parseParticlePlist(const std::string& xml, std::string& error);

} // namespace engine

/*
 * Steps a set of particles by elapsed time, with no drawing and no node. Each update first turns
 * time into new particles, then advances the whole list, so a particle born in an update is also
 * aged by that update's full step. Random numbers are spent at birth alone, which fixes a start
 * state and a rate of change per second; later updates just integrate those. The order of the
 * draws is therefore part of the behaviour: adding, removing or moving one changes everything a
 * seeded run produces afterwards.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

// A uniform draw in [-1, 1].
float spread(const ParticleEmitter::RandomDraw& random) {
    // The division is done in double because float cannot hold the largest 32-bit value exactly. A
    // draw of 0 gives -1 and the largest draw gives 1.
    constexpr double range = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return static_cast<float>(static_cast<double>(random()) / range * 2.0 - 1.0);
}

float vary(float base, float variance, const ParticleEmitter::RandomDraw& random) {
    return base + variance * spread(random);
}

ParticleColor varyColor(const ParticleColor& base, const ParticleColor& variance,
                        const ParticleEmitter::RandomDraw& random) {
    const auto channel = [&](float b, float v) { return std::clamp(vary(b, v, random), 0.f, 1.f); };
    const float r = channel(base.r, variance.r);
    const float g = channel(base.g, variance.g);
    const float b = channel(base.b, variance.b);
    const float a = channel(base.a, variance.a);
    return {r, g, b, a};
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config) : config_(std::move(config)) {
    // A negative maximum would turn into a huge size when converted, so it counts as zero.
    particles_.reserve(static_cast<std::size_t>(std::max(config_.maxParticles, 0)));
}

void ParticleEmitter::stop() {
    active_ = false;
    emitCounter_ = 0.0f;
}

void ParticleEmitter::reset() {
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    particles_.clear();
}

void ParticleEmitter::emitOne(const RandomDraw& random) {
    Particle p;
    // A variance larger than the lifespan can give a negative life, which becomes zero. Such a
    // particle still uses its draws but is erased in the same update.
    p.timeToLive = std::max(0.0f, vary(config_.lifespan, config_.lifespanVariance, random));
    p.position = {config_.sourcePositionVariance.x * spread(random),
                  config_.sourcePositionVariance.y * spread(random)};
    const float radians =
        vary(config_.angle, config_.angleVariance, random) * std::numbers::pi_v<float> / 180.0f;
    const float speed = vary(config_.speed, config_.speedVariance, random);
    p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed;

    const ParticleColor start = varyColor(config_.startColor, config_.startColorVariance, random);
    const ParticleColor finish =
        varyColor(config_.finishColor, config_.finishColorVariance, random);
    p.color = start;

    p.size = std::max(0.0f, vary(config_.startSize, config_.startSizeVariance, random));
    // A negative finish size takes no draw and leaves the size rate at zero.
    const float finishSize =
        config_.finishSize < 0.0f
            ? p.size
            : std::max(0.0f, vary(config_.finishSize, config_.finishSizeVariance, random));

    p.rotation = vary(config_.rotationStart, config_.rotationStartVariance, random);
    const float finishRotation = vary(config_.rotationEnd, config_.rotationEndVariance, random);

    // With no life to spread the change over, the rates keep their zero defaults and the division
    // is avoided.
    if (p.timeToLive > 0.0f) {
        const float perSecond = 1.0f / p.timeToLive;
        p.colorPerSecond = {(finish.r - start.r) * perSecond, (finish.g - start.g) * perSecond,
                            (finish.b - start.b) * perSecond, (finish.a - start.a) * perSecond};
        p.sizePerSecond = (finishSize - p.size) * perSecond;
        p.rotationPerSecond = (finishRotation - p.rotation) * perSecond;
    }
    particles_.push_back(p);
}

void ParticleEmitter::update(float dt, const RandomDraw& random) {
    if (active_) {
        const float rate = config_.emissionRate();
        if (rate > 0.0f) {
            // With 60 particles at most and a lifespan of 2 seconds the rate is 30, so one is due
            // about every 0.033 seconds.
            const float interval = 1.0f / rate;
            emitCounter_ += dt;
            while (static_cast<int>(particles_.size()) < config_.maxParticles &&
                   emitCounter_ >= interval) {
                emitOne(random);
                emitCounter_ -= interval;
            }
            // A full system does not bank emissions for when particles die.
            emitCounter_ = std::min(emitCounter_, interval);
        }
        elapsed_ += dt;
        // A duration of 0 still emits in the first update, because the check follows the emission.
        if (config_.duration >= 0.0f && elapsed_ >= config_.duration) {
            stop();
        }
    }

    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            continue;
        }
        // Velocity changes before position, so gravity already affects the move of this step.
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
        p.color.r += p.colorPerSecond.r * dt;
        p.color.g += p.colorPerSecond.g * dt;
        p.color.b += p.colorPerSecond.b * dt;
        p.color.a += p.colorPerSecond.a * dt;
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
    }
    // Keeping the survivors in order keeps the draw order stable from frame to frame.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0.0f; });
}

} // namespace engine

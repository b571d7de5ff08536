/*
 * Checks the reading of particle settings from plist text and the emitter that plays them. The
 * parser returns a config, or nothing plus an error message. Most emitter tests load one small
 * fixture config, change a few fields, step the emitter in frames of 1/60 s and look at the live
 * particles. Random numbers come from a generator with a fixed seed, so a run can be repeated
 * exactly.
 */
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A file that cannot be opened gives empty text, which the parser refuses, so the failure shows up
// in tinyConfig().
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KB_TEST_DATA_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ParticleConfig tinyConfig() {
    std::string error;
    auto config = parseParticlePlist(readFixture("tiny.plist"), error);
    EXPECT_TRUE(config.has_value()) << error;
    // Falls back to a default config after the failed EXPECT, since reading an empty optional
    // would be undefined.
    return config.value_or(ParticleConfig{});
}

struct SeededRandom {
    std::mt19937 engine{7};
    // The returned function refers to this object, which has to outlive it. Repeated calls of
    // draw() go on with the same sequence and do not restart it.
    ParticleEmitter::RandomDraw draw() {
        return [this] { return static_cast<std::uint32_t>(engine()); };
    }
};

void run(ParticleEmitter& emitter, float seconds, const ParticleEmitter::RandomDraw& random) {
    // Rounded to whole frames: 0.25 s is 15 and 0.35 s is 21.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        emitter.update(kFrame, random);
    }
}

} // namespace

TEST(ParticlePlist, ReadsTheDesignerKeys) {
    const ParticleConfig config = tinyConfig();
    EXPECT_EQ(config.maxParticles, 10);
    EXPECT_FLOAT_EQ(config.duration, 0.5f);
    EXPECT_FLOAT_EQ(config.lifespan, 1.0f);
    EXPECT_FLOAT_EQ(config.angle, 90.0f);
    EXPECT_FLOAT_EQ(config.speed, 100.0f);
    EXPECT_EQ(config.gravity, Vec2(0, -50));
    EXPECT_FLOAT_EQ(config.startSize, 20.0f);
    EXPECT_FLOAT_EQ(config.finishSize, 10.0f);
    EXPECT_FLOAT_EQ(config.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(config.finishColor.a, 0.0f);
    EXPECT_FLOAT_EQ(config.rotationEnd, 90.0f);
    EXPECT_EQ(config.textureFileName, "dot.png");
    EXPECT_EQ(config.blendFuncSource, 770);
    // Ten particles over a lifespan of one second make ten per second.
    EXPECT_FLOAT_EQ(config.emissionRate(), 10.0f);
}

TEST(ParticlePlist, AbsentKeysTakeDefaultsAndBrokenFilesFail) {
    std::string error;
    const auto bare = parseParticlePlist("<plist><dict><key>maxParticles</key>"
                                         "<string>4</string></dict></plist>",
                                         error);
    ASSERT_TRUE(bare.has_value()) << error;
    EXPECT_EQ(bare->maxParticles, 4);
    EXPECT_FLOAT_EQ(bare->duration, -1.0f); // emits for ever
    // The file gives a count but no lifespan; the rate is then 0 and not the result of a division
    // by zero.
    EXPECT_FLOAT_EQ(bare->emissionRate(), 0.0f);

    // Empty text, tags left open, a root that is no dictionary, and text that is no XML: each has
    // to fail with a message.
    for (const char* text : {"", "<plist><dict>", "<plist><array/></plist>", "not xml"}) {
        error.clear();
        EXPECT_FALSE(parseParticlePlist(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The value is a whole element with its tags, so a caller can also choose how the number is typed.
std::string plistWith(const std::string& key, const std::string& value) {
    return "<plist><dict><key>" + key + "</key>" + value + "</dict></plist>";
}

TEST(ParticlePlist, NumbersOutOfTheirFieldsRangeFailTheFile) {
    // The first count is one more than a 32-bit int can hold, and 1e39 is beyond the largest
    // float, about 3.4e38. Infinity and not-a-number are refused as well, whichever element type
    // carries them.
    const std::pair<const char*, const char*> cases[] = {
        {"maxParticles", "<integer>2147483648</integer>"},
        {"maxParticles", "<real>-1e30</real>"},
        {"emitterType", "<string>9e18</string>"},
        {"blendFuncSource", "<integer>nan</integer>"},
        {"speed", "<real>1e39</real>"},
        {"gravityx", "<real>-inf</real>"},
        {"startColorRed", "<real>1e300</real>"},
    };
    for (const auto& [key, value] : cases) {
        std::string error;
        EXPECT_FALSE(parseParticlePlist(plistWith(key, value), error).has_value()) << key;
        EXPECT_EQ(error, std::string(key) + " is out of range");
    }
}

TEST(ParticlePlist, ACountAboveTheCapIsCapped) {
    std::string error;
    const auto huge =
        parseParticlePlist(plistWith("maxParticles", "<integer>2000000000</integer>"), error);
    ASSERT_TRUE(huge.has_value()) << error;
    EXPECT_EQ(huge->maxParticles, engine::kMaxParticlesPerEmitter);
    const auto fit = parseParticlePlist(plistWith("maxParticles", "<integer>60</integer>"), error);
    EXPECT_EQ(fit->maxParticles, 60);
}

TEST(ParticleEmitter, EmitsAtMaxOverLifespanUntilItsDurationEnds) {
    SeededRandom random;
    ParticleEmitter emitter(tinyConfig());
    run(emitter, 0.25f, random.draw());
    // A quarter of a second at this rate is 2.5 particles, and only whole ones are born.
    EXPECT_EQ(emitter.particles().size(), 2u); // 10 per second
    EXPECT_TRUE(emitter.isActive());

    // Brings the clock to 0.55 s, past the duration of 0.5 s, so emission ends with five
    // particles.
    run(emitter, 0.3f, random.draw());
    EXPECT_FALSE(emitter.isActive());
    EXPECT_EQ(emitter.particles().size(), 5u);
    EXPECT_FALSE(emitter.isFinished()); // the last ones are still alive

    // The last particle was born at about 0.5 s and lives for one second, so none is left at 1.55
    // s.
    run(emitter, 1.0f, random.draw());
    EXPECT_TRUE(emitter.isFinished());
}

TEST(ParticleEmitter, ParticlesFallUnderGravityAndBlendToTheirFinish) {
    SeededRandom random;
    ParticleEmitter emitter(tinyConfig());
    // The first particle is born after about 0.1 s, so it is about 0.5 s old here.
    run(emitter, 0.6f, random.draw());
    ASSERT_FALSE(emitter.particles().empty());
    const Particle& p = emitter.particles().front(); // the oldest
    // The lifespan is one second, so the age is also the share of life that has passed and can be
    // used as the blend factor below.
    const float age = 1.0f - p.timeToLive;
    EXPECT_NEAR(age, 0.5f, 0.02f);
    // Launched straight up at 100 with 50 of gravity: about 100 t - 25 t^2.
    EXPECT_NEAR(p.position.x, 0.0f, 1e-3f);
    // At an age of 0.5 this is 50 - 6.25 = 43.75. The tolerance of 1 covers moving in frame-sized
    // steps.
    EXPECT_NEAR(p.position.y, 100.0f * age - 25.0f * age * age, 1.0f);
    // Colour, size and spin move from start to finish over the particle's life.
    EXPECT_NEAR(p.color.a, 1.0f - age, 0.02f);
    // Halfway through its life the particle is 15 in size, half transparent and turned by 45
    // degrees.
    EXPECT_NEAR(p.size, 20.0f - 10.0f * age, 0.2f);
    EXPECT_NEAR(p.rotation, 90.0f * age, 1.0f);
    EXPECT_FLOAT_EQ(p.color.r, 1.0f);
}

TEST(ParticleEmitter, NeverExceedsMaxParticles) {
    ParticleConfig config = tinyConfig();
    config.maxParticles = 3;
    config.duration = -1.0f;
    config.lifespanVariance = 1.0f; // some live twice as long as the rate assumes
    SeededRandom random;
    ParticleEmitter emitter(config);
    // Ten seconds, checked after every frame, so that even a brief excess fails.
    for (int i = 0; i < 600; ++i) {
        emitter.update(kFrame, random.draw());
        ASSERT_LE(emitter.particles().size(), 3u);
    }
    EXPECT_TRUE(emitter.isActive());
}

TEST(ParticleEmitter, SameSeedReplaysTheSameParticles) {
    ParticleConfig config = tinyConfig();
    config.angleVariance = 180.0f;
    config.speedVariance = 50.0f;
    config.sourcePositionVariance = {30.0f, 10.0f};
    // Two generators with the same seed: sharing one would give each emitter a different part of
    // the sequence.
    SeededRandom first;
    SeededRandom second;
    ParticleEmitter a(config);
    ParticleEmitter b(config);
    run(a, 0.4f, first.draw());
    run(b, 0.4f, second.draw());
    // The sizes have to match before the loop uses one index for both lists.
    ASSERT_EQ(a.particles().size(), b.particles().size());
    ASSERT_FALSE(a.particles().empty());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    }
    // Shows that the variances do spread the particles; if all were alike, the comparison above
    // would prove little.
    EXPECT_NE(a.particles()[0].velocity, a.particles()[1].velocity);
}

TEST(ParticleEmitter, StopKeepsLiveParticlesAndResetStartsAfresh) {
    ParticleConfig config = tinyConfig();
    // A negative duration never runs out, so it is stop() that ends the emission here.
    config.duration = -1.0f;
    SeededRandom random;
    ParticleEmitter emitter(config);
    run(emitter, 0.35f, random.draw());
    emitter.stop();
    EXPECT_FALSE(emitter.isActive());
    EXPECT_EQ(emitter.particles().size(), 3u);
    // The clock reaches 0.85 s, while the oldest particle, born at about 0.1 s, lives until about
    // 1.1 s.
    run(emitter, 0.5f, random.draw());
    EXPECT_EQ(emitter.particles().size(), 3u); // nothing new, nothing dead yet

    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    EXPECT_TRUE(emitter.particles().empty());
    // Counts from zero again: 0.15 s is 1.5 particles, so one is born. A fraction left over from
    // before the reset could make it two.
    run(emitter, 0.15f, random.draw());
    EXPECT_EQ(emitter.particles().size(), 1u);
}

TEST(ParticleEmitter, AnEmptyConfigFinishesAtOnce) {
    ParticleEmitter emitter;
    emitter.stop();
    // Finished means stopped and without live particles. None was ever born here, so no update is
    // needed.
    EXPECT_TRUE(emitter.isFinished());
}

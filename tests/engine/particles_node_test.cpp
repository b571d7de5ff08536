/*
 * Checks a particle node inside a running scene: what it draws, when it counts as finished and
 * when it leaves its parent. Apart from the missing-file case, the tests load tiny.plist, add the
 * system to the fixture's scene, advance time, then read the live particles, the recorded draws or
 * the scene's child count. The expected counts depend on elapsed time, because emission lasts half
 * a second while particles live on after it. Randomness comes from the director's shared
 * generator, so reseeding it repeats a run.
 */
#include "engine/base/RandomSource.h"
#include "engine/particles/ParticleSystem.h"

#include "media_stage.h"

using namespace engine;

using ParticleNode = MediaStage;

TEST_F(ParticleNode, EmitsAndDrawsTexturedSquaresAroundItsPosition) {
    ParticleSystem* system = ParticleSystem::create("tiny.plist");
    system->setPosition(100, 50);
    scene->addChild(system);
    EXPECT_TRUE(system->isActive());
    runFor(0.25f);
    ASSERT_EQ(system->getParticleCount(), 2u);
    ASSERT_EQ(recorder->draws.size(), 2u);

    const Particle& p = system->getEmitter().particles()[0];
    const RecordingRenderer::Draw& draw = recorder->draws[0];
    EXPECT_NE(draw.texture.find("dot.png"), std::string::npos);
    EXPECT_EQ(draw.source, Rect(0, 0, 4, 4));
    // The 4-pixel texture is stretched to the particle's size, centred on the particle.
    const Vec2 centre = draw.toWorld.apply({2, 2});
    EXPECT_NEAR(centre.x, 100 + p.position.x, 1e-3f);
    EXPECT_NEAR(centre.y, 50 + p.position.y, 1e-3f);
    // Maps the midpoints of the texture's left and right edges; their distance is the drawn width,
    // whatever the particle's rotation.
    EXPECT_NEAR((draw.toWorld.apply({4, 2}) - draw.toWorld.apply({0, 2})).length(), p.size, 1e-3f);
    EXPECT_EQ(draw.tint.r, 255);
    EXPECT_EQ(draw.tint.g, 128);
    EXPECT_EQ(draw.tint.b, 0);
}

TEST_F(ParticleNode, RemovesItselfWhenFinishedOnlyIfAsked) {
    ParticleSystem* removed = ParticleSystem::create("tiny.plist");
    removed->setAutoRemoveOnFinish(true);
    ParticleSystem* kept = ParticleSystem::create("tiny.plist");
    scene->addChild(removed);
    scene->addChild(kept);

    runFor(1.0f); // emission over after 0.5 s, particles still falling
    EXPECT_FALSE(removed->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 2u);

    runFor(1.0f);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0], kept);
    EXPECT_TRUE(kept->isFinished());
    // A finished system without the flag must still be a child after another half second.
    runFor(0.5f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ParticleNode, StoppedAtOnceEmitsNothingAndGoes) {
    ParticleSystem* system = ParticleSystem::create("tiny.plist");
    scene->addChild(system);
    system->setAutoRemoveOnFinish(true);
    // No frame has run yet, so no particle is alive and the very next frame can remove the node.
    system->stopSystem();
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleNode, ResetStartsTheEmissionAgain) {
    ParticleSystem* system = ParticleSystem::create("tiny.plist");
    scene->addChild(system);
    runFor(0.6f);
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // Particles of the first run are still alive at 0.6 s, so zero here means the reset drops
    // them.
    EXPECT_EQ(system->getParticleCount(), 0u);
    runFor(0.25f);
    EXPECT_EQ(system->getParticleCount(), 2u);
}

TEST_F(ParticleNode, AMissingFileGivesAnEmptySystemThatFinishesAtOnce) {
    ParticleSystem* system = ParticleSystem::create("Rain.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(logLinesWith("Rain.plist"), 1u);
    EXPECT_FALSE(system->isActive());
    EXPECT_TRUE(system->isFinished());
    scene->addChild(system);
    system->setAutoRemoveOnFinish(true);
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleNode, TheSharedSeedReplaysARun) {
    const auto positionsAfterRun = [&] {
        director->getRandom().setSeed(42);
        ParticleSystem* system = ParticleSystem::create("tiny.plist");
        scene->addChild(system);
        runFor(0.4f);
        std::vector<Vec2> positions;
        for (const Particle& p : system->getEmitter().particles()) {
            positions.push_back(p.position);
        }
        scene->removeChild(system);
        return positions;
    };
    const auto first = positionsAfterRun();
    // Guards the comparison below, which two empty lists would also pass.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(positionsAfterRun(), first);
}

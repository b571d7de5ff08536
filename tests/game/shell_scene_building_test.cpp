/*
 * Builds sprites, labels, particle systems and pulses through the shell's helper functions and
 * reads the resulting nodes back. A test first takes a running layer from runLayer(), hangs nodes
 * on it and checks parent, position, scale, tag and z-order at once. Where time matters it then
 * steps the driver, because particles and actions change only as frames pass. The nodes belong to
 * the scene graph, so a pointer may be used after stepping only if its node is still attached or
 * was retained.
 */
#include "shell/SceneBuilding.h"

#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "shell_fixture.h"

namespace {

using engine::Vec2;

class SceneBuilding : public shelltest::StageTest {};

TEST_F(SceneBuilding, SpriteTakesItsScalesOnlyUnderALayer) {
    engine::Layer* layer = runLayer();

    engine::Sprite* underLayer = createSprite(layer, "dot.png", {10.0f, 20.0f}, 0.5f, 2.0f, 7, 3);
    EXPECT_EQ(underLayer->getParent(), layer);
    EXPECT_EQ(underLayer->getPosition(), (Vec2{10.0f, 20.0f}));
    EXPECT_FLOAT_EQ(underLayer->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(underLayer->getScaleY(), 2.0f);
    EXPECT_EQ(underLayer->getTag(), 7);
    EXPECT_EQ(underLayer->getLocalZOrder(), 3);

    // The same scales of 0.5 and 2.0 are passed here, but the parent is a sprite, so the new
    // sprite stays at 1. Tag and z-order are applied under either kind of parent.
    engine::Sprite* underSprite =
        createSprite(underLayer, "dot.png", {1.0f, 2.0f}, 0.5f, 2.0f, 8, 4);
    EXPECT_EQ(underSprite->getParent(), underLayer);
    EXPECT_FLOAT_EQ(underSprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(underSprite->getScaleY(), 1.0f);
    EXPECT_EQ(underSprite->getTag(), 8);
    EXPECT_EQ(underSprite->getLocalZOrder(), 4);

    // The short overload has no scale arguments: 9 is the tag and -1 the z-order.
    engine::Sprite* shortForm = createSprite(layer, "dot.png", {5.0f, 6.0f}, 9, -1);
    EXPECT_FLOAT_EQ(shortForm->getScaleX(), 1.0f);
    EXPECT_EQ(shortForm->getTag(), 9);
    EXPECT_EQ(shortForm->getLocalZOrder(), -1);
}

TEST_F(SceneBuilding, SpriteOfAMissingImageIsStillPlaced) {
    engine::Layer* layer = runLayer();
    // A failed image load still has to yield a usable node, since callers go on to use the pointer
    // without a check.
    engine::Sprite* sprite = createSprite(layer, "no_such_image.png", {3.0f, 4.0f}, 1, 0);
    EXPECT_EQ(sprite->getParent(), layer);
    EXPECT_EQ(sprite->getPosition(), (Vec2{3.0f, 4.0f}));
}

TEST_F(SceneBuilding, LabelKeepsScaleOneUnderAScaledParent) {
    engine::Layer* layer = runLayer();
    engine::Sprite* parent = createSprite(layer, "dot.png", {0.0f, 0.0f}, 1, 0);
    // Set before the label exists, so a label that copied the parent's 3 or compensated with 1/3
    // would fail the checks for 1 below.
    parent->setScale(3.0f);

    engine::Label* label = createLabelWithTTF(parent, "007", "DejaVuSans.ttf", {40.0f, 50.0f},
                                              35.0f, engine::Color3B{160, 51, 21}, 12, 5);
    EXPECT_EQ(label->getParent(), parent);
    EXPECT_EQ(label->getString(), "007");
    EXPECT_TRUE(label->hasFont());
    EXPECT_FLOAT_EQ(label->getFontSize(), 35.0f);
    EXPECT_EQ(label->getPosition(), (Vec2{40.0f, 50.0f}));
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1.0f);
    EXPECT_EQ(label->getColor(), (engine::Color3B{160, 51, 21}));
    EXPECT_EQ(label->getTag(), 12);
    EXPECT_EQ(label->getLocalZOrder(), 5);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
    EXPECT_EQ(label->getDimensions(), (engine::Size{}));
}

// tiny.plist emits for 0.5 s and its particles live 1 s.
TEST_F(SceneBuilding, ParticlesStayOrLeaveWhenFinishedAsAsked) {
    engine::Layer* layer = runLayer();
    engine::ParticleSystem* staying =
        AddParticle(layer, "tiny.plist", {100.0f, 200.0f}, false, false, 4);
    engine::ParticleSystem* leaving =
        AddParticle(layer, "tiny.plist", {0.0f, 0.0f}, false, true, 5);
    // Keeps the pointer valid through the two seconds even if the layer wrongly dropped the
    // system, so that mistake shows as a failed check. `leaving` is not retained and must not be
    // dereferenced once it may have been removed.
    staying->retain();
    EXPECT_EQ(staying->getPosition(), (Vec2{100.0f, 200.0f}));
    EXPECT_EQ(staying->getLocalZOrder(), 4);
    EXPECT_TRUE(staying->isActive());

    // Emission of 0.5 s plus a particle life of 1 s ends at 1.5 s, so both systems are done by 2
    // s.
    driver().advanceSeconds(2.0f);
    EXPECT_TRUE(staying->isFinished());
    EXPECT_EQ(staying->getParent(), layer);
    // Stops the test before the index below could read an empty list.
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getChildren()[0], staying);
    (void)leaving;
    staying->release();
}

TEST_F(SceneBuilding, ParticlesStoppedAtOnceEmitNothingMore) {
    engine::Layer* layer = runLayer();
    engine::ParticleSystem* stopped =
        AddParticle(layer, "tiny.plist", {0.0f, 0.0f}, true, false, 0);
    // Checked before a frame has passed: the stop happens inside AddParticle.
    EXPECT_FALSE(stopped->isActive());
    driver().advanceFrames(10);
    EXPECT_EQ(stopped->getParticleCount(), 0u);
}

TEST_F(SceneBuilding, PulseGoesUpAndBackAndTwoPulsesEndAtOne) {
    engine::Layer* layer = runLayer();
    engine::Sprite* once = createSprite(layer, "dot.png", {0.0f, 0.0f}, 1, 0);
    engine::Sprite* twice = createSprite(layer, "dot.png", {0.0f, 0.0f}, 2, 0);

    ScaleInOutEffectOnce(once);
    ScaleInOutEffectOnce(twice);
    driver().advanceFrames(6); // 0.1 s
    // Starts a second pulse while the first is still running, the case in which a pulse that took
    // the current scale as its resting size would end away from 1.
    ScaleInOutEffectOnce(twice);
    driver().advanceFrames(7); // the first step starts its action: 0.2 s into the first pulse
    // Of the 6 + 7 = 13 frames the first only starts the action, which leaves 12 / 60 = 0.2 s of
    // progress.
    EXPECT_NEAR(once->getScaleX(), 1.1f, 1e-4f);
    EXPECT_NEAR(once->getScaleY(), 1.1f, 1e-4f);

    driver().advanceSeconds(1.0f);
    EXPECT_FLOAT_EQ(once->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(twice->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(twice->getScaleY(), 1.0f);
    EXPECT_EQ(twice->getNumberOfRunningActions(), 0u);
}

} // namespace

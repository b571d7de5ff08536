/*
 * Checks the values that moving, scaling, skewing, fading, blinking and easing actions give a node
 * along the way and at their end. The tests start actions on fresh nodes, step the manager by a
 * chosen time and compare the node's properties. The first step only sets time zero, whatever its
 * length, so half a second at 60 frames a second takes 31 steps. Values midway are compared with a
 * tolerance where rounding can show, while many end values must match exactly.
 */
#include "ActionsFixture.h"

#include "engine/actions/Actions.h"

#include <functional>

namespace engine::testing {
namespace {

// One easing check: `wrap` puts the curve around a plain move, `at` is the time in seconds and
// `expected` the eased share of the way, which may lie below 0 or above 1.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float at;
    float expected;
};

class EasingCurve : public ActionsTest, public ::testing::WithParamInterface<EaseCase> {};

// A 1 s move by 100 driven with a 0.25 s step shows the eased progress at t = 0.25, 0.5, ...
TEST_P(EasingCurve, ShapesTheProgressOfTheActionItWraps) {
    const EaseCase& c = GetParam();
    Node* node = makeNode();
    run(c.wrap(MoveBy::create(1.0f, {100.0f, 0.0f})), node);
    frame();
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    // The division must come out whole, so `at` has to be a multiple of 0.25: 0.5 gives two steps.
    frames(static_cast<int>(c.at / 0.25f), 0.25f);
    EXPECT_NEAR(node->getPositionX(), 100.0f * c.expected, 1e-3f);
    frames(4, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

// The expected shares follow from the usual curve formulas. Exponential out at 0.5 is 1 - 2^-5 =
// 0.96875; elastic out adds 2^-5 times a sine of 0.5 to 1, giving 1.015625; rate 2 at 0.25 is the
// square root, 0.5. Back in dips below the start and back out overshoots by the same 0.0876975.
INSTANTIATE_TEST_SUITE_P(
    EndPointsAndMidValues, EasingCurve,
    ::testing::Values(
        EaseCase{"ExponentialOut", [](auto* a) { return EaseExponentialOut::create(a); }, 0.5f,
                 0.96875f},
        EaseCase{"ElasticOut", [](auto* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        EaseCase{"ElasticOutPeriod", [](auto* a) { return EaseElasticOut::create(a, 1.0f); }, 0.25f,
                 1.0f},
        EaseCase{"BackIn", [](auto* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
        EaseCase{"BackOut", [](auto* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
        EaseCase{"OutRate2", [](auto* a) { return EaseOut::create(a, 2.0f); }, 0.25f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

using MotionTest = ActionsTest;

TEST_F(MotionTest, BezierByIsRelativeToTheStartAndBezierToLandsOnItsEndPoint) {
    Node* relative = makeNode();
    relative->setPosition(10.0f, 20.0f);
    // The last point is the end and the first two are controls. At half time the controls weigh
    // 3/8 each and the end 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75.
    const BezierConfig curve{{0.0f, 100.0f}, {100.0f, 100.0f}, {100.0f, 0.0f}};
    run(BezierBy::create(1.0f, curve), relative);
    Node* absolute = makeNode();
    absolute->setPosition(735.3f, 200.7f);
    run(BezierTo::create(1.0f, {{885.3f, -49.3f}, {1085.3f, 450.7f}, {563.9f, 735.1f}}), absolute);
    frame();
    frames(2, 0.25f);
    EXPECT_NEAR(relative->getPositionX(), 10.0f + 50.0f, 1e-3f);
    EXPECT_NEAR(relative->getPositionY(), 20.0f + 75.0f, 1e-3f);
    frames(2, 0.25f);
    EXPECT_EQ(relative->getPosition(), Vec2(110.0f, 20.0f));
    EXPECT_EQ(absolute->getPosition(), Vec2(563.9f, 735.1f));
}

TEST_F(MotionTest, BezierByReverseRetracesTheCurveToTheStart) {
    Node* node = makeNode();
    const BezierConfig curve{{0.0f, 100.0f}, {100.0f, 100.0f}, {100.0f, 0.0f}};
    auto* there = BezierBy::create(1.0f, curve);
    run(Sequence::create(there, there->reverse()), node);
    frame();
    // 1.5 s is halfway through the reversed part, where the node must be back at the curve's own
    // midpoint.
    frames(6, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 75.0f, 1e-3f);
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3f);
}

TEST_F(MotionTest, MovesRunningTogetherAddUp) {
    Node* button = makeNode();
    button->setPosition(0.0f, 0.0f);
    run(MoveTo::create(1.0f, {581.08f, 482.55f}), button);
    run(MoveBy::create(0.5f, {0.0f, 10.0f}), button);
    frames(61);
    EXPECT_NEAR(button->getPositionX(), 581.08f, 1e-3f);
    EXPECT_NEAR(button->getPositionY(), 492.55f, 1e-3f);
}

TEST_F(MotionTest, MovesRunInTheSameFrameEachApplyInFull) {
    Node* magnet = makeNode();
    magnet->setPosition(300.0f, 400.0f);
    // Two absolute moves to one place must land on it without adding their distances, unlike the
    // relative pair below. Both coordinates are whole numbers under 2^24, which a float holds
    // exactly.
    run(MoveTo::create(0.0f, {9999.0f, 9999999.0f}), magnet);
    run(MoveTo::create(0.0f, {9999.0f, 9999999.0f}), magnet);
    Node* stepper = makeNode();
    run(MoveBy::create(0.0f, {1.0f, 2.0f}), stepper);
    run(MoveBy::create(0.0f, {1.0f, 2.0f}), stepper);
    frame();
    EXPECT_EQ(magnet->getPosition(), Vec2(9999.0f, 9999999.0f));
    EXPECT_EQ(stepper->getPosition(), Vec2(2.0f, 4.0f));
}

TEST_F(MotionTest, UndisturbedMoveToLandsOnTheExactPosition) {
    Node* node = makeNode();
    node->setPosition(100.3f, 17.9f);
    run(MoveTo::create(0.37f, {581.08f, 482.55f}), node);
    // 0.37 s is no whole number of frames, so the last step overshoots the duration and the result
    // must still be exact.
    frames(40);
    EXPECT_EQ(node->getPosition(), Vec2(581.08f, 482.55f));
}

TEST_F(MotionTest, ScaleSkewAndFadeReachTheirEnds) {
    Node* node = makeNode();
    node->setScale(2.0f, 4.0f);
    node->setSkewX(5.0f);
    node->setOpacity(0);
    run(Spawn::create(ScaleBy::create(0.5f, 1.5f, 0.5f), SkewBy::create(0.5f, 10.0f, -20.0f),
                      FadeTo::create(0.5f, 200)),
        node);
    // 16 steps are 0.25 s, half of each action: scale goes 2 to 3 and 4 to 2, skew starts from 5
    // and 0, and opacity has covered 100 of 200.
    frames(16);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(node->getSkewX(), 10.0f);
    EXPECT_FLOAT_EQ(node->getSkewY(), -10.0f);
    EXPECT_EQ(node->getOpacity(), 100);
    frames(15);
    EXPECT_EQ(node->getScaleX(), 3.0f);
    EXPECT_EQ(node->getScaleY(), 2.0f);
    EXPECT_EQ(node->getSkewX(), 15.0f);
    EXPECT_EQ(node->getSkewY(), -20.0f);
    EXPECT_EQ(node->getOpacity(), 200);
}

TEST_F(MotionTest, ReversesUndoTheirForwardActions) {
    Node* node = makeNode();
    node->setScale(2.0f);
    node->setPosition(3.0f, 4.0f);
    auto* forward = Spawn::create(MoveBy::create(0.25f, {30.0f, -40.0f}),
                                  ScaleBy::create(0.25f, 4.0f), SkewBy::create(0.25f, 9.0f, 3.0f));
    auto* back = Sequence::create(MoveBy::create(0.25f, {30.0f, -40.0f}),
                                  ScaleBy::create(0.25f, 4.0f), SkewBy::create(0.25f, 9.0f, 3.0f))
                     ->reverse();
    ASSERT_NE(back, nullptr);
    run(Sequence::create(forward, back), node);
    // The forward part takes 0.25 s, giving 3 + 30 = 33 and 2 * 4 = 8. The three reversed parts
    // run one after another for 0.75 s, hence 45 more steps.
    frames(16);
    EXPECT_FLOAT_EQ(node->getPositionX(), 33.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 8.0f);
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 3.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_NEAR(node->getSkewX(), 0.0f, 1e-4f);
    // A move to a fixed place has no reverse, and one such part leaves the whole sequence without
    // one.
    EXPECT_EQ(Sequence::create(MoveTo::create(1.0f, {}))->reverse(), nullptr);
}

TEST_F(MotionTest, CloneOfARunningActionStartsAfreshOnAnotherNode) {
    Node* first = makeNode();
    Node* second = makeNode();
    auto* squash = RepeatForever::create(Sequence::create(
        DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f, 0.5f)),
        ScaleTo::create(0.25f, 1.0f)));
    const auto trace = [&](Node* node) {
        std::vector<float> scales;
        // One round lasts 1.25 s, or 75 frames, so 90 samples also cover the restart of the loop.
        for (int i = 0; i < 90; ++i) {
            frame();
            scales.push_back(node->getScaleY());
        }
        return scales;
    };
    run(squash, first);
    const std::vector<float> original = trace(first);
    run(squash->clone(), second);
    EXPECT_EQ(trace(second), original);
}

TEST_F(MotionTest, BlinkTogglesAndRestoresTheVisibilityItFound) {
    Node* hand = makeNode();
    run(Blink::create(1.0f, 2), hand);
    std::vector<bool> seen;
    for (int i = 0; i < 8; ++i) {
        frame(i == 0 ? kFrame : 0.125f);
        seen.push_back(hand->isVisible());
    }
    // Each blink takes 0.5 s and shows the node only past its middle: 0.25 s is still hidden,
    // 0.375 s visible.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    frame(0.125f);
    EXPECT_TRUE(hand->isVisible());

    Node* hidden = makeNode();
    hidden->setVisible(false);
    run(Blink::create(1.0f, 3), hidden);
    // At 14/60 s the first blink of 1/3 s is past its middle, so the node shows until stopping
    // restores its hidden state.
    frames(15);
    EXPECT_TRUE(hidden->isVisible());
    hidden->stopAllActions();
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(MotionTest, ShowAndHideSwitchVisibility) {
    Node* node = makeNode();
    run(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create()), node);
    frame();
    EXPECT_FALSE(node->isVisible());
    frames(6);
    EXPECT_TRUE(node->isVisible());
}

} // namespace
} // namespace engine::testing

/*
 * Drives a small world step by step and checks what each step leaves behind: the bounce that a
 * true answer causes, the outcome when the handler itself edits bodies, and the part played by
 * world speed and gravity. A test places bodies, sets `answer`, steps the world, then reads the
 * bodies and the recorded begins and separations. The shared fixture goes under several alias
 * names, which puts its tests into separate suites.
 */
#include "physics_test_world.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine::test {
namespace {

using Response = PhysicsWorldTest;

TEST_F(Response, TrueAnswerPushesOutAndReflectsWithTheProductOfRestitutions) {
    answer = [](PhysicsContact&) { return true; };
    PhysicsBody* wall = addBox({60.0f, 200.0f}, {60.0f, 0.0f}, 0.0f, 0.5f);
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f}, 22.0f, 1.0f);

    // The wall's near face is at 60 - 30 = 30. One step of 400 / 60 = 6.67 takes the ball's edge
    // to 28.67, still short; two take it to 35.33, so the begin comes in the second step.
    run(2); // the second step brings the ball's edge 5.3 units into the wall

    ASSERT_EQ(begins.size(), 1u);
    // Restitutions multiply: 0.5 for the wall times 1.0 for the ball leaves half of 400, turned
    // round.
    EXPECT_EQ(ball->getVelocity(), Vec2(-200.0f, 0.0f));
    EXPECT_FLOAT_EQ(ball->getPosition().x, 30.0f - 22.0f) << "pushed out until it only touches";
    EXPECT_EQ(wall->getPosition(), Vec2(60.0f, 0.0f)) << "a static body never moves";

    run(30);
    EXPECT_EQ(begins.size(), 1u);
    EXPECT_EQ(separations.size(), 1u);
    EXPECT_LT(ball->getPosition().x, 0.0f);
}

TEST_F(Response, TrueAnswerOffATurnedBoxLeavesAlongItsFace) {
    answer = [](PhysicsContact&) { return true; };
    // A wall turned 45 degrees clockwise: its face towards the ball looks up and to the left.
    addBox({40.0f, 400.0f}, {100.0f, 0.0f}, 45.0f, 1.0f);
    // The face's normal is (-1, 1) / sqrt(2). Reflecting (400, 0) about it with restitution 1 * 1
    // gives (400, 0) + 400 * (-1, 1) = (0, 400).
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f});
    run(20);
    EXPECT_NEAR(ball->getVelocity().x, 0.0f, 1e-2f);
    EXPECT_NEAR(ball->getVelocity().y, 400.0f, 1e-2f);
}

// The rules re-centre the ball on a piece inside the handler and give it a new course.
struct PlacementCase {
    const char* name;
    bool answer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the row's name.
void PrintTo(const PlacementCase& row, std::ostream* out) {
    *out << row.name;
}

class PlacementInsideTheHandler : public PhysicsWorldTest,
                                  public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementInsideTheHandler, IsKeptForTheRestOfTheStep) {
    const bool result = GetParam().answer;
    PhysicsBody* piece = addBox({40.0f, 40.0f}, {40.0f, 0.0f}, 0.0f, 1.0f);
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f});
    answer = [&](PhysicsContact& contact) {
        // Body A is the ball, although the piece was added first. In the row that answers true,
        // the usual push-out and reflection must not overwrite this place and course in the same
        // step.
        contact.getBodyA()->setPosition(piece->getPosition());
        contact.getBodyA()->setVelocity({0.0f, 400.0f});
        return result;
    };

    run(1);

    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(ball->getPosition(), Vec2(40.0f, 0.0f));
    EXPECT_EQ(ball->getVelocity(), Vec2(0.0f, 400.0f));

    // From the next step on it travels its new course (a true answer may still push it out
    // through the nearest face, which lies ahead of it).
    run(1);
    EXPECT_EQ(ball->getPosition().x, 40.0f);
    EXPECT_EQ(ball->getVelocity(), Vec2(0.0f, 400.0f));
}

INSTANTIATE_TEST_SUITE_P(Answers, PlacementInsideTheHandler,
                         ::testing::Values(PlacementCase{"answered_false", false},
                                           PlacementCase{"answered_true", true}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return std::string(info.param.name);
                         });

using DeferredChanges = PhysicsWorldTest;

TEST_F(DeferredChanges, RemovalAndDisableInsideTheHandlerWaitForTheEndOfTheStep) {
    PhysicsBody* piece = addBox({40.0f, 40.0f}, {30.0f, 0.0f});
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f});
    // The test's own reference keeps piece readable after the world drops its one; the count taken
    // next includes the world's.
    piece->retain();
    const auto heldByWorld = piece->getReferenceCount();
    answer = [&](PhysicsContact& contact) {
        contact.getBodyB()->removeFromWorld();
        contact.getBodyA()->setEnabled(false);
        EXPECT_EQ(world.getBodies().size(), 2u);
        EXPECT_EQ(piece->getWorld(), &world);
        EXPECT_TRUE(ball->isEnabled());
        return false;
    };

    run(1);

    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(world.getBodies(), std::vector<PhysicsBody*>{ball});
    EXPECT_EQ(piece->getWorld(), nullptr);
    EXPECT_EQ(piece->getReferenceCount(), heldByWorld - 1) << "the world let go of it";
    EXPECT_FALSE(ball->isEnabled());
    EXPECT_EQ(ball->getWorld(), &world) << "disabled, still attached";

    // Disabled: it neither moves nor meets anything; its contacts ended without a separation.
    const Vec2 stoppedAt = ball->getPosition();
    addBox({40.0f, 40.0f}, stoppedAt);
    run(5);
    EXPECT_EQ(ball->getPosition(), stoppedAt);
    EXPECT_EQ(begins.size(), 1u);
    EXPECT_TRUE(separations.empty());

    // The old handler would remove and disable again on the next begin, so it is cleared first; an
    // empty answer counts as false.
    answer = nullptr;
    ball->setEnabled(true);
    run(1);
    EXPECT_EQ(begins.size(), 2u) << "enabled again on top of a box";
    piece->release();
}

TEST_F(DeferredChanges, ABodyLeavingInsideTheHandlerIsNotReportedLaterInTheSameStep) {
    addBox({30.0f, 30.0f}, {-20.0f, 0.0f});
    addBox({30.0f, 30.0f}, {20.0f, 0.0f});
    // The ball's edges at -22 and 22 overlap both boxes, whose near faces stand at -5 and 5, so
    // one step has two begins to report. The first call takes the ball out, and the second begin
    // must then be dropped.
    addBall({0.0f, 0.0f});
    answer = [](PhysicsContact& contact) {
        contact.getBodyA()->removeFromWorld(); // the crash takes the ball's body away
        return false;
    };
    run(3);
    EXPECT_EQ(begins.size(), 1u);
    EXPECT_EQ(world.getBodies().size(), 2u);
}

TEST_F(DeferredChanges, OutsideAStepChangesActAtOnce) {
    PhysicsBody* box = addBox({40.0f, 40.0f}, {0.0f, 0.0f});
    PhysicsBody* ball = addBall({0.0f, 0.0f});
    run(1);
    ASSERT_EQ(begins.size(), 1u);

    // Disabling or removing a body ends its contacts silently: no separation is recorded, and the
    // same pair later counts as a new begin.
    ball->setEnabled(false);
    EXPECT_FALSE(ball->isEnabled());
    box->removeFromWorld();
    EXPECT_EQ(box->getWorld(), nullptr);
    EXPECT_EQ(world.getBodies(), std::vector<PhysicsBody*>{ball});

    ball->setEnabled(true);
    world.addBody(box);
    run(1);
    EXPECT_EQ(begins.size(), 2u) << "back together, a new contact";
    EXPECT_TRUE(separations.empty());
}

using WorldSpeed = PhysicsWorldTest;

TEST_F(WorldSpeed, ZeroFreezesMovementAndEvents) {
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f});
    world.setSpeed(0.0f);
    // The box sits right on the ball, so a step that looked for contacts at speed 0 would record a
    // begin.
    addBox({40.0f, 40.0f}, {0.0f, 0.0f});
    run(30);
    EXPECT_EQ(ball->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_TRUE(begins.empty());

    world.setSpeed(0.5f);
    run(1);
    EXPECT_FLOAT_EQ(ball->getPosition().x, 400.0f * 0.5f / 60.0f);
    EXPECT_EQ(begins.size(), 1u);
}

TEST(PhysicsGravity, PullsOnlyDynamicBodiesThatFeelIt) {
    PhysicsWorld world;
    world.setGravity({0.0f, -100.0f});
    PhysicsBody* falling = PhysicsBody::createCircle(5.0f);
    PhysicsBody* floating = PhysicsBody::createCircle(5.0f);
    floating->setGravityEnable(false);
    PhysicsBody* fixed = PhysicsBody::createBox({5.0f, 5.0f});
    fixed->setDynamic(false);
    for (PhysicsBody* body : {falling, floating, fixed}) {
        body->setPosition({0.0f, 1000.0f});
        body->setCollisionBitmask(0);
        world.addBody(body);
    }
    world.step(0.5f);
    EXPECT_FLOAT_EQ(falling->getVelocity().y, -50.0f);
    // Velocity is updated before position: -100 * 0.5 = -50, then 1000 - 50 * 0.5 = 975. Moving
    // first would leave the body at 1000.
    EXPECT_FLOAT_EQ(falling->getPosition().y, 975.0f);
    EXPECT_EQ(floating->getPosition().y, 1000.0f);
    EXPECT_EQ(fixed->getPosition().y, 1000.0f);
}

} // namespace
} // namespace engine::test

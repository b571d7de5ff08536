#include "physics_test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace engine::test {
namespace {

using ContactEvents = PhysicsWorldTest;

// A ball crossing a 60-unit box at 400 units/s overlaps it for many frames.
TEST_F(ContactEvents, FalseAnswerReportsOnceLetsTheBallThroughAndSeparatesOnce) {
    PhysicsBody* box = addBox({60.0f, 60.0f}, {100.0f, 0.0f});
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f});

    run(60);

    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0], Pair(ball, box));
    ASSERT_EQ(separations.size(), 1u);
    EXPECT_EQ(separations[0], Pair(ball, box));
    // Passing through, untouched.
    EXPECT_EQ(ball->getVelocity(), Vec2(400.0f, 0.0f));
    EXPECT_NEAR(ball->getPosition().x, 400.0f, 1e-2f);

    // Coming back, it is a new contact.
    ball->setVelocity({-400.0f, 0.0f});
    run(60);
    EXPECT_EQ(begins.size(), 2u);
    EXPECT_EQ(separations.size(), 2u);
}

TEST_F(ContactEvents, CircleComesFirstWhicheverJoinedFirst) {
    for (const bool boxFirst : {true, false}) {
        SCOPED_TRACE(boxFirst ? "box added first" : "ball added first");
        begins.clear();
        PhysicsWorld fresh;
        fresh.onContactBegin = world.onContactBegin;
        PhysicsBody* box = makeBox({60.0f, 60.0f}, {0.0f, 0.0f});
        PhysicsBody* ball = makeBall({10.0f, 0.0f});
        fresh.addBody(boxFirst ? box : ball);
        fresh.addBody(boxFirst ? ball : box);
        fresh.step(kFrame);
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0], Pair(ball, box));
    }
}

TEST_F(ContactEvents, BoxPairComesInOrderOfArrival) {
    PhysicsBody* goal = addBox({40.0f, 40.0f}, {500.0f, 500.0f});
    PhysicsBody* lock = addBox({80.0f, 60.0f}, {500.0f, 500.0f});
    run(1);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0], Pair(goal, lock));
}

// The goal lock stands on the goal from the start; neither ever moves.
TEST_F(ContactEvents, StaticPairIsReportedOnceAndNeverAgain) {
    addBox({40.0f, 40.0f}, {500.0f, 500.0f});
    PhysicsBody* lock = addBox({80.0f, 60.0f}, {500.0f, 500.0f}, 90.0f);
    run(120);
    EXPECT_EQ(begins.size(), 1u);
    EXPECT_TRUE(separations.empty());

    // Moved from outside, as a collected star is sent away and a parked piece brought in.
    lock->setPosition({10000.0f, 9999.0f});
    run(1);
    EXPECT_EQ(separations.size(), 1u);
    lock->setPosition({540.0f, 500.0f});
    run(1);
    EXPECT_EQ(begins.size(), 2u);
    lock->setRotation(0.0f); // now 80 wide: still reaching the goal's box
    run(1);
    lock->setScale(0.1f, 1.0f); // 8 wide, 20 units short of it
    run(1);
    EXPECT_EQ(begins.size(), 2u);
    EXPECT_EQ(separations.size(), 2u);
}

TEST_F(ContactEvents, PairAlreadyOverlappingWhenTheSecondBodyArrivesOrIsEnabled) {
    addBox({40.0f, 40.0f}, {0.0f, 0.0f});
    run(3);
    ASSERT_TRUE(begins.empty());

    PhysicsBody* second = makeBox({40.0f, 40.0f}, {20.0f, 0.0f});
    second->setEnabled(false);
    world.addBody(second);
    run(3);
    EXPECT_TRUE(begins.empty()) << "a disabled body takes no part";

    second->setEnabled(true);
    run(3);
    EXPECT_EQ(begins.size(), 1u);
}

TEST_F(ContactEvents, SeveralOverlapsInOneStepAreReportedInOrderOfArrival) {
    PhysicsBody* first = addBox({30.0f, 30.0f}, {-20.0f, 0.0f});
    PhysicsBody* second = addBox({30.0f, 30.0f}, {20.0f, 0.0f});
    PhysicsBody* ball = addBall({0.0f, 0.0f});
    run(1);
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0], Pair(ball, first));
    EXPECT_EQ(begins[1], Pair(ball, second));
}

TEST_F(ContactEvents, NoHandlerMeansTrue) {
    world.onContactBegin = nullptr;
    addBox({60.0f, 60.0f}, {60.0f, 0.0f}, 0.0f, 1.0f);
    PhysicsBody* ball = addBall({0.0f, 0.0f}, {400.0f, 0.0f});
    run(10);
    EXPECT_EQ(ball->getVelocity(), Vec2(-400.0f, 0.0f));
}

// Every pair of `bodies` that overlaps and is looked at, tested the slow way: each one, every
// step. The bodies are listed in order of arrival.
using BodyPair = std::pair<PhysicsBody*, PhysicsBody*>;

std::vector<BodyPair> overlappingPairs(const std::vector<PhysicsBody*>& bodies) {
    std::vector<BodyPair> pairs;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            PhysicsBody* a = bodies[i];
            PhysicsBody* b = bodies[j];
            const bool tested = (a->getCategoryBitmask() & b->getContactTestBitmask()) != 0 ||
                                (b->getCategoryBitmask() & a->getContactTestBitmask()) != 0;
            if (tested && collide(a->getWorldShape(), b->getWorldShape())) {
                const bool swap = b->isCircle() && !a->isCircle();
                pairs.emplace_back(swap ? b : a, swap ? a : b);
            }
        }
    }
    return pairs;
}

// Pieces shuffled about a small board, some parked in heaps, some turned, some silenced, for
// many steps: the pairs the world keeps from step to step must give the very events that
// testing every pair on every step gives, in the same order.
TEST_F(ContactEvents, KeptPairsReportAsIfEveryPairWereTestedEveryStep) {
    std::vector<PhysicsBody*> bodies;
    for (int i = 0; i < 30; ++i) {
        bodies.push_back(i % 3 == 0 ? addBall({0.0f, 0.0f}, {}, 15.0f)
                                    : addBox({40.0f, 30.0f}, {0.0f, 0.0f}));
        bodies.back()->setDynamic(false);
    }
    const Vec2 heaps[] = {{1000.0f, 1000.0f}, {-1000.0f, 0.0f}};
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    std::vector<Pair> expectedBegins;
    std::vector<Pair> expectedSeparations;
    std::vector<Pair> before;
    for (int step = 0; step < 400; ++step) {
        for (int move = 0; move < 3; ++move) {
            PhysicsBody* body = bodies[next(30)];
            switch (next(6)) {
            case 0:
                body->setPosition(heaps[next(2)]);
                break;
            case 1:
                body->setRotation(static_cast<float>(next(8)) * 45.0f);
                break;
            case 2:
                if (step > 200) {
                    body->setContactTestBitmask(0);
                    body->setCategoryBitmask(0);
                }
                break;
            default:
                body->setPosition(
                    {static_cast<float>(next(8)) * 20.0f, static_cast<float>(next(8)) * 20.0f});
            }
        }
        const std::vector<Pair> now = overlappingPairs(bodies);
        for (const Pair& pair : before) {
            if (std::find(now.begin(), now.end(), pair) == now.end()) {
                expectedSeparations.push_back(pair);
            }
        }
        for (const Pair& pair : now) {
            if (std::find(before.begin(), before.end(), pair) == before.end()) {
                expectedBegins.push_back(pair);
            }
        }
        before = now;
        run(1);
        ASSERT_EQ(begins, expectedBegins) << "step " << step;
        ASSERT_EQ(separations, expectedSeparations) << "step " << step;
    }
    EXPECT_GT(begins.size(), 100u);
    EXPECT_GT(separations.size(), 100u);
}

// Each row: masks of the ball and of the box, and what the world must make of the pair. The
// begin handler answers true, so only the masks decide about the collision.
struct MaskCase {
    const char* name;
    int ballCategory, ballCollision, ballTest;
    int boxCategory, boxCollision, boxTest;
    bool reported;
    bool bounces;
};

void PrintTo(const MaskCase& row, std::ostream* out) {
    *out << row.name;
}

class MaskFiltering : public PhysicsWorldTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskFiltering, DecidesReportAndCollision) {
    const MaskCase& row = GetParam();
    answer = [](PhysicsContact&) { return true; };
    PhysicsBody* box = makeBox({60.0f, 60.0f}, {60.0f, 0.0f}, 0.0f, 1.0f);
    box->setCategoryBitmask(row.boxCategory);
    box->setCollisionBitmask(row.boxCollision);
    box->setContactTestBitmask(row.boxTest);
    PhysicsBody* ball = makeBall({0.0f, 0.0f}, {400.0f, 0.0f});
    ball->setCategoryBitmask(row.ballCategory);
    ball->setCollisionBitmask(row.ballCollision);
    ball->setContactTestBitmask(row.ballTest);
    world.addBody(ball);
    world.addBody(box);

    run(10);

    EXPECT_EQ(begins.size(), row.reported ? 1u : 0u);
    EXPECT_EQ(ball->getVelocity().x, row.bounces ? -400.0f : 400.0f);
}

constexpr int kAll = -1;
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskFiltering,
    ::testing::Values(
        // The game's bodies: every category all ones, test mask 1, the kind in the collision mask.
        MaskCase{"game_bodies", kAll, 10, 1, kAll, 100, 1, true, true},
        MaskCase{"defaults_report_nothing_but_collide", kAll, kAll, 0, kAll, kAll, 0, false, true},
        MaskCase{"ball_tests_the_box", 2, kAll, 4, 4, kAll, 0, true, true},
        MaskCase{"box_tests_the_ball", 2, kAll, 0, 4, kAll, 2, true, true},
        MaskCase{"tests_miss_both_ways", 2, kAll, 1, 4, kAll, 1, false, true},
        MaskCase{"box_refuses_the_ball", 2, kAll, 1, kAll, 4, 1, true, false},
        MaskCase{"ball_refuses_the_box", kAll, 2, 1, 4, kAll, 1, true, false},
        MaskCase{"neither_reported_nor_colliding", 2, 8, 0, 4, 8, 0, false, false}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test

#include "ActionsFixture.h"

#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"

#include <cstdlib>
#include <string>

namespace engine::testing {
namespace {

struct Turn {
    float from;
    float to;
    float expected;
};

class RotateToArithmetic : public ::testing::TestWithParam<Turn> {};

// The start loses whole turns but keeps its sign, then a difference beyond 180 either way is
// corrected by 360 once. For 405 to 495 the start folds to 45, the difference 450 becomes 90 and
// the end is 135; for 0 to 720 one correction leaves 360.
TEST_P(RotateToArithmetic, EndsWhereTheShortTurnFromTheFoldedStartLeads) {
    const Turn turn = GetParam();
    EXPECT_EQ(RotateTo::endRotation(turn.from, turn.to), turn.expected)
        << turn.from << " -> " << turn.to;
}

INSTANTIATE_TEST_SUITE_P(QuarterTurnsAndFolds, RotateToArithmetic,
                         ::testing::Values(
                             // quarter turns t = r + 90: r + 90 below 360, r - 270 from 360 on
                             Turn{315, 405, 405}, Turn{405, 495, 135}, Turn{0, 90, 90},
                             Turn{360, 450, 90}, Turn{135, 225, 225}, Turn{270, 360, 360},
                             Turn{719, 809, 449}, Turn{-90, 0, 0}, Turn{-360, -270, 90},
                             // the short way round, each correction at most once
                             Turn{350, 10, 370}, Turn{10, 350, -10}, Turn{0, 180, 180},
                             Turn{0, -180, -180}, Turn{0, 720, 360}, Turn{-400, -310, 50},
                             Turn{100, 100, 100}),
                         [](const ::testing::TestParamInfo<Turn>& info) {
                             // "from_m90_to_0": minus signs are not allowed in test names.
                             const auto word = [](float degrees) {
                                 const int whole = static_cast<int>(degrees);
                                 return (whole < 0 ? "m" : "") + std::to_string(std::abs(whole));
                             };
                             return "from_" + word(info.param.from) + "_to_" + word(info.param.to);
                         });

using RotateToRun = ActionsTest;

TEST_F(RotateToRun, QuarterTurnsCycleThroughTheValuesTheRulesCompare) {
    Node* player = makeNode();
    const std::vector<std::pair<float, std::vector<float>>> cycles = {
        {135.0f, {225, 315, 405, 135, 225}},
        {0.0f, {90, 180, 270, 360, 90, 180}},
    };
    for (const auto& [start, expected] : cycles) {
        player->setRotation(start);
        for (const float next : expected) {
            run(RotateTo::create(0.0f, player->getRotation() + 90.0f), player);
            frame();
            EXPECT_EQ(player->getRotation(), next);
        }
    }
}

TEST_F(RotateToRun, TwoTurnsRequestedBeforeTheNextFrameAimAtTheSameTarget) {
    Node* player = makeNode();
    player->setRotation(315.0f);
    run(RotateTo::create(0.0f, player->getRotation() + 90.0f), player);
    // The rotation still reads 315 here, so both turns aim at 405. A start taken after the first
    // had landed would fold to 45 and end there instead.
    run(RotateTo::create(0.0f, player->getRotation() + 90.0f), player);
    EXPECT_EQ(player->getRotation(), 315.0f);
    frame();
    EXPECT_EQ(player->getRotation(), 405.0f);
}

TEST_F(RotateToRun, TimedTurnPassesThroughTheFoldedStart) {
    Node* node = makeNode();
    node->setRotation(350.0f);
    run(RotateTo::create(1.0f, 10.0f), node);
    frame();
    EXPECT_FLOAT_EQ(node->getRotation(), 350.0f);
    // The short way from 350 to 10 is 20 degrees up, so halfway is 360 and the end stays 370.
    frames(30);
    EXPECT_NEAR(node->getRotation(), 360.0f, 1e-3f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 370.0f);
}

TEST_F(RotateToRun, RotateByAndItsReverseReturnToTheStart) {
    Node* node = makeNode();
    node->setRotation(30.0f);
    auto* turn = RotateBy::create(0.5f, 360.0f);
    run(Sequence::create(turn, turn->reverse()), node);
    // A relative turn is not shortened: the full 360 is added, then taken off again.
    frames(31);
    EXPECT_FLOAT_EQ(node->getRotation(), 390.0f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getRotation(), 30.0f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
}

} // namespace
} // namespace engine::testing

// The solver on two small boards whose answers are known: one where a single turn decides, and
// one where only the moment of the shot does.

#include "Solver.h"
#include "shared_stage.h"

#include "play/levels/LevelRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace leveltools;
using engine::Vec2;

SolveResult solveLayout(int level, const LevelLayout& layout) {
    SolveRequest request;
    request.level = level;
    request.layout = &layout;
    request.shotFrames = shotFramesFor(layout);
    return solve(sharedStage(), request);
}

// Level 1 shoots up into its one player, which must send the ball right along the stars to
// the goal: one decision, the player's rotation before the shot.
TEST(Solver, FindsTheOneTurnThatDecidesASmallBoard) {
    const SolveResult result = solveLayout(1, level001);
    ASSERT_TRUE(result.solution.has_value()) << result.runs << " runs";
    const Solution& solution = *result.solution;
    EXPECT_TRUE(solution.run.wonWithThreeStars());
    EXPECT_EQ(solution.taps, 2); // 315 -> 405 -> 135
    EXPECT_EQ(solution.plan, (TurnPlan{{{0, 0}, 135.0f}}));
}

// Straight up from the ball through the stars to the goal, and a gear swinging across the way:
// no turn is asked for, only a shot timed to pass behind the gear.
LevelLayout gearAcrossTheWay() {
    LevelLayout layout;
    layout.ball = {375, 120};
    layout.goal = {375, 640};
    layout.stars = {Vec2{375, 220}, Vec2{375, 300}, Vec2{375, 500}};
    layout.gears = {{GearSlot::First, {525, 400}, GearSwing{SwingAxis::X, -300.0f, 1.0f}}};
    return layout;
}

TEST(Solver, TimesTheShotPastASwingingGear) {
    const LevelLayout layout = gearAcrossTheWay();
    const std::vector<long> frames = shotFramesFor(layout);
    ASSERT_EQ(frames.size(), 16u); // one whole swing, a shot every quarter second
    // Shot as early as the search tries, the ball meets the gear swinging back across the way.
    EXPECT_EQ(playShotAlone(sharedStage(), 1, layout, frames.front()).ending, Ending::Blasted);
    const SolveResult result = solveLayout(1, layout);
    ASSERT_TRUE(result.solution.has_value()) << result.runs << " runs";
    EXPECT_TRUE(result.solution->run.wonWithThreeStars());
    EXPECT_EQ(result.solution->taps, 0);
    EXPECT_TRUE(result.solution->plan.empty());
    // The middle of the longest stretch of winning shots, so that half a second either way
    // still wins: a person has time to land it.
    const long shot = result.solution->shotFrame;
    for (const long nearby : {shot - 30, shot + 30}) {
        EXPECT_TRUE(playShotAlone(sharedStage(), 1, layout, nearby).wonWithThreeStars()) << nearby;
    }
}

} // namespace

// The fast model of the rules that the level search runs on: it must tell the same story as the
// real play scene, its routes must win there, and the layout search's judgement must see the
// rules a redesigned level keeps.

#include "BoardCalibration.h"
#include "BoardModel.h"
#include "Checker.h"
#include "LayoutSearch.h"
#include "LevelRun.h"
#include "RecordWriter.h"
#include "RouteSearch.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace leveltools;

LevelStage& stage() {
    static LevelStage shared(KB_ASSETS_DIR);
    return shared;
}

std::vector<Tap> storedTaps(int level) {
    std::string error;
    const auto taps = readTaps(scriptFile(KB_LEVELS_DIR, level), &error);
    return taps.value_or(std::vector<Tap>{});
}

// The given levels, one with gears and one with the key among them, and designed levels from
// every part of the game; `kb_levels model` holds every stored script the same way.
class ModelAgainstGame : public ::testing::TestWithParam<int> {};

TEST_P(ModelAgainstGame, MeetsThePiecesTheGameMeetsWithTheStoredScript) {
    const int level = GetParam();
    const LevelLayout* layout = findLevelLayout(level);
    ASSERT_NE(layout, nullptr);
    const std::vector<Tap> taps = storedTaps(level);
    ASSERT_FALSE(taps.empty());
    const Comparison c = compareModelWithGame(stage(), level, *layout, taps);
    EXPECT_TRUE(c.sameMeetings) << c.text;
    EXPECT_LE(c.largestFrameOffset, 1) << c.text;
}

INSTANTIATE_TEST_SUITE_P(BoardModel, ModelAgainstGame,
                         ::testing::Values(1, 8, 20, 41, 52, 66, 84, 96, 119, 131, 150),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

TEST(RouteSearch, TheEasiestRouteOfAGivenLevelWinsInTheGameAndNeedsItsTurnsInFlight) {
    const int level = 41;
    const LevelLayout& layout = *findLevelLayout(level);
    const board::Board b = board::Board::of(level, layout);
    board::SearchLimits limits;
    limits.ranking = board::Ranking::Difficulty;
    const std::optional<board::Route> route =
        board::cheapestRoute(b, board::Aim::ThreeStars, limits);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(board::inFlightTurnsNeeded(b, *route), 2);
    EXPECT_GE(route->narrowestWindow, limits.fairWindow);
    const RunResult real =
        playTaps(stage(), level, layout, screenTapsOf(b, board::tapsOf(b, *route)));
    EXPECT_TRUE(real.wonWithThreeStars());

    // Held to a single turn in flight, no route wins the level with three stars.
    board::SearchLimits oneTurn = limits;
    oneTurn.maxTurnsInFlight = 1;
    EXPECT_EQ(board::anyRoute(b, board::Aim::ThreeStars, oneTurn), std::optional<bool>(false));
}

// A board too long for the search is judged on the route its stored script plays: that route
// has to be the script's own, rotation for rotation, gears and all.
TEST(RouteSearch, AStoredScriptsRouteWinsAsTheScriptDoes) {
    for (const int level : {52, 96}) {
        const LevelLayout& layout = *findLevelLayout(level);
        const board::Board b = board::Board::of(level, layout);
        const std::vector<board::ModelTap> taps = modelTapsOf(b, layout, storedTaps(level));
        const board::Playback played = board::playTaps(b, taps);
        const std::optional<board::Route> route = board::routeOfTaps(b, taps);
        ASSERT_TRUE(route.has_value()) << "level " << level;
        EXPECT_TRUE(board::wins(route->end, board::Aim::ThreeStars)) << "level " << level;
        EXPECT_EQ(route->end.encounters, played.flight.encounters) << "level " << level;
        EXPECT_EQ(route->visits.size(), played.meetings.size()) << "level " << level;
    }
    const board::Board b = board::Board::of(52, *findLevelLayout(52));
    EXPECT_FALSE(board::routeOfTaps(b, {}).has_value()) << "no shot, no route";
}

// A board whose shot runs straight into the goal: the search's judgement must refuse it.
TEST(LayoutSearch, ALayoutWhoseShotAloneReachesTheGoalMissesItsGoal) {
    const int level = 20;
    LevelLayout layout = *findLevelLayout(level);
    const board::Board b = board::Board::of(level, layout);
    const board::Flight alone = board::shotAlone(b, board::earliestShot(b, 0));
    ASSERT_NE(alone.ending, board::Ending::Won);
    // The goal moved onto the shot's first straight line, just past where the ball first turns.
    layout.goal = alone.at;
    const LayoutVerdict verdict = judgeLayout(level, layout, redesignGoalFor(level));
    EXPECT_FALSE(verdict.meetsGoal);
}

TEST(LayoutSearch, GearsMayNotStandOnPiecesNorSweepOverAStar) {
    LevelLayout onStar = *findLevelLayout(20);
    onStar.gears.push_back({GearSlot::First, onStar.stars[0], {}});
    ASSERT_FALSE(gearsOutOfSight(20, onStar).empty());
    EXPECT_NE(gearsOutOfSight(20, onStar).front().find("star 0"), std::string::npos);

    LevelLayout sweeping = *findLevelLayout(20);
    const engine::Vec2 star = sweeping.stars[1];
    sweeping.gears.push_back(
        {GearSlot::First, {star.x, star.y - 150}, GearSwing{SwingAxis::Y, 150, 1}});
    bool hidesStar = false;
    for (const std::string& f : gearsOutOfSight(20, sweeping)) {
        hidesStar = hidesStar || f == "gear 1 covers the whole star 1";
    }
    EXPECT_TRUE(hidesStar);

    // Two gears are two pieces: one may not stand on the other.
    LevelLayout stacked = *findLevelLayout(20);
    stacked.gears = {GearPlacement{GearSlot::First, {500, 300}, std::nullopt},
                     GearPlacement{GearSlot::Second, {500, 300}, std::nullopt}};
    EXPECT_NE(gearsOutOfSight(20, stacked), std::vector<std::string>{});
}

TEST(LayoutSearch, GoalsRiseAlongTheCurveAndTheReworksKeepTheirShare) {
    double previous = 0.0;
    for (int level : {13, 24, 37, 60, 100, 149}) {
        const RedesignGoal goal = redesignGoalFor(level);
        EXPECT_GT(goal.difficulty, previous) << "level " << level;
        EXPECT_GE(goal.inFlightNeeded, level >= 37 ? 2 : 1) << "level " << level;
        EXPECT_TRUE(goal.fewerStarsRoute);
        previous = goal.difficulty;
    }
    EXPECT_EQ(redesignGoalFor(4).minWindow, 30);
    EXPECT_TRUE(redesignGoalFor(51).shotAloneMayWin);
    EXPECT_FALSE(redesignGoalFor(2).shotAloneMayWin);

    const RedesignGoal fewest = redesignGoalFor(fewestKept.level);
    EXPECT_EQ(fewest.keptAtLeast, fewestKept.kept);
    EXPECT_EQ(fewest.keptAtMost, fewestKept.kept);
    const RedesignGoal most = redesignGoalFor(mostKept.level);
    EXPECT_EQ(most.keptAtLeast, mostKept.kept);
    const RedesignGoal between = redesignGoalFor(130);
    ASSERT_NE(between.source, nullptr);
    EXPECT_LT(between.keptAtLeast, between.keptAtMost);
}

// A floor and a ceiling bound the difficulty a search may land on: a record judged against
// either side of its own difficulty misses its goal only on the side it crosses.
TEST(LayoutSearch, HoldsTheDifficultyBetweenItsFloorAndItsCeiling) {
    const int level = 40;
    const LevelLayout& record = *findLevelLayout(level);
    const RedesignGoal open = inFlightRulesGoal(level);
    const LayoutVerdict as = judgeLayout(level, record, open);
    ASSERT_TRUE(as.meetsGoal) << as.shortfall;
    struct Case {
        double atLeast, atMost;
        bool meets;
    };
    for (const Case& c :
         {Case{as.difficulty - 1, as.difficulty + 1, true}, Case{as.difficulty + 1, 0.0, false},
          Case{0.0, as.difficulty - 1, false}}) {
        RedesignGoal goal = open;
        goal.atLeast = c.atLeast;
        goal.atMost = c.atMost;
        EXPECT_EQ(judgeLayout(level, record, goal).meetsGoal, c.meets)
            << "between " << c.atLeast << " and " << c.atMost;
    }
}

} // namespace

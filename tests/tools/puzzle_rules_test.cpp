// The rules that make a designed level a puzzle as the given ones are, judged in the real play
// scene: on small changes of the first levels where the answer is known, and on every designed
// level redesigned to them.

#include "GivenLevels.h"
#include "PuzzleRules.h"
#include "RecordWriter.h"
#include "shared_stage.h"

#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace leveltools;

LevelStage& stage() {
    return sharedStage();
}

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

TimedScript storedScript(int level) {
    std::string error;
    const std::optional<TimedScript> script = readScript(stage(), level, *findLevelLayout(level),
                                                         scriptFile(KB_LEVELS_DIR, level), &error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(TimedScript{});
}

TEST(PuzzleRules, FindsTheShotAloneReachingTheGoal) {
    LevelLayout layout = *findLevelLayout(1);
    layout.players[0].rotation = 135.0f; // turned for the shot already
    TimedScript shotOnly;
    shotOnly.level = 6; // shoots up as level 1 does
    shotOnly.shotFrame = 2;
    shotOnly.shotPoint = screenPointOf(layout.ball);
    const PuzzleReport report = judgePuzzle(stage(), 6, layout, shotOnly);
    EXPECT_EQ(report.shotFramesTried, 1); // nothing on the board moves before the shot
    EXPECT_EQ(report.shotAloneReachingGoal, std::vector<long>{2});
    EXPECT_TRUE(has(report.faults(6, 4), "the shot alone reaches the goal"));
    // The level without players is its shot alone.
    EXPECT_FALSE(has(report.faults(51, 4), "the shot alone"));
}

// A gear far from the ball's route changes nothing whenever the ball is shot; one swinging across
// it lets the shot through at some moments of its swing only.
TEST(PuzzleRules, PlaysTheShotAloneFromEveryMomentOnlyWhereAGearCanMeetTheBall) {
    LevelLayout layout = *findLevelLayout(1);
    layout.players[0].rotation = 135.0f; // turned for the shot already
    TimedScript shotOnly;
    shotOnly.level = 6;
    shotOnly.shotFrame = 2;
    shotOnly.shotPoint = screenPointOf(layout.ball);

    layout.gears = {GearPlacement{GearSlot::First, {150, 650}, std::nullopt}};
    const PuzzleReport far = judgePuzzle(stage(), 6, layout, shotOnly);
    EXPECT_EQ(far.shotFramesTried, 60);
    EXPECT_EQ(far.shotAloneReachingGoal.size(), 60u);

    layout.gears = {
        GearPlacement{GearSlot::First, {780, 488}, GearSwing{SwingAxis::Y, 160.0f, 1.0f}}};
    const PuzzleReport across = judgePuzzle(stage(), 6, layout, shotOnly);
    EXPECT_EQ(across.shotFramesTried, 240);
    EXPECT_GT(across.shotAloneReachingGoal.size(), 0u);
    EXPECT_LT(across.shotAloneReachingGoal.size(), 240u);
}

// Level 8 turns one player during the flight, where it must. A whole turn of a player the ball
// has left behind changes nothing: made before the shot it wins as well.
TEST(PuzzleRules, TellsATurnNeededInFlightFromOneThatCouldComeFirst) {
    TimedScript script = storedScript(8);
    const RunResult run = playTaps(stage(), 8, *findLevelLayout(8), script.taps());
    ASSERT_TRUE(run.wonWithThreeStars());
    const TapGroup needed = *std::find_if(script.groups.begin(), script.groups.end(),
                                          [](const TapGroup& g) { return !g.beforeShot; });
    TapGroup idle = needed;
    idle.turns = 4;
    idle.first = run.frames - 20; // after the ball's last visit, well before the goal
    script.groups.push_back(idle);
    const PuzzleReport report = judgePuzzle(stage(), 8, *findLevelLayout(8), script);
    ASSERT_EQ(report.inFlight.size(), 2u);
    EXPECT_TRUE(report.inFlight[0].needed);
    EXPECT_TRUE(report.inFlight[0].windowHolds);
    EXPECT_FALSE(report.inFlight[1].needed);
    EXPECT_EQ(report.neededInFlight(), 1);
    // One needed turn is enough before level 37, not from it on.
    EXPECT_FALSE(has(report.faults(30, 4), "during the flight"));
    EXPECT_TRUE(has(report.faults(37, 4), "1 turn during the flight"));
    // The level that teaches the turn in flight asks for a wider window than level 8's.
    EXPECT_EQ(has(report.faults(30, 30), "window"), needed.window() < 30);
}

TEST(PuzzleRules, FindsAGearOverAPieceAtTheStartAndOneSweepingOverAStar) {
    LevelLayout layout = *findLevelLayout(1);
    // Spinning where star 2 lies, and swinging from beside star 0 right over it.
    layout.gears = {GearPlacement{GearSlot::First, layout.stars[2], std::nullopt},
                    GearPlacement{GearSlot::Second,
                                  {layout.stars[0].x + 145.0f, layout.stars[0].y},
                                  GearSwing{SwingAxis::X, -145.0f, 1.0f}}};
    const std::vector<std::string> hidden = gearsHiding(stage(), 1, layout);
    EXPECT_TRUE(has(hidden, "gear 1 overlaps star 2 at the start")) << hidden.size();
    EXPECT_TRUE(has(hidden, "gear 1 covers the whole star 2"));
    EXPECT_TRUE(has(hidden, "gear 2 covers the whole star 0"));
    EXPECT_FALSE(has(hidden, "gear 2 overlaps")); // it starts clear of everything
    EXPECT_EQ(hidden.size(), 3u);
    EXPECT_TRUE(gearsHiding(stage(), 1, *findLevelLayout(1)).empty());
}

TEST(PuzzleRules, ShotFramesCoverOneWholeCycleOfTheGears) {
    struct Case {
        std::vector<GearPlacement> gears;
        long frames;
    };
    const GearPlacement spinning{GearSlot::First, {500, 300}, std::nullopt};
    const auto swinging = [](GearSlot slot, float step) {
        return GearPlacement{slot, {500, 300}, GearSwing{SwingAxis::Y, 100.0f, step}};
    };
    const std::vector<Case> cases = {
        {{}, 1},
        {{spinning}, 60},
        {{swinging(GearSlot::First, 1.5f)}, 360},
        {{swinging(GearSlot::First, 1.5f), swinging(GearSlot::Second, 2.0f)}, 1440},
    };
    for (const Case& c : cases) {
        LevelLayout layout;
        for (const GearPlacement& g : c.gears) {
            layout.gears.push_back(g);
        }
        EXPECT_EQ(gearCycleFrames(layout), c.frames) << c.gears.size() << " gears";
    }
}

// The designed levels not yet redesigned to these rules stay out of the check until they are,
// and the list only shrinks; KB_CURVE_GOALS=1 checks them as well, for the levels' designer.
bool everyLevelAsked() {
    const char* asked = std::getenv("KB_CURVE_GOALS");
    return asked != nullptr && std::string(asked) == "1";
}

bool stillBeingRedesigned(int level) {
    static const std::set<int> levels = {106, 108, 109, 117, 120, 123, 130, 142};
    return levels.count(level) > 0;
}

std::vector<int> designedLevels() {
    std::vector<int> levels;
    for (int level = 2; level <= levelCount; ++level) {
        if (!isGivenLevel(level) && findLevelLayout(level) != nullptr) {
            levels.push_back(level);
        }
    }
    return levels;
}

class DesignedPuzzle : public ::testing::TestWithParam<int> {};

TEST_P(DesignedPuzzle, KeepsThePuzzleRulesInTheRealGame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the shot at every moment of the gears' cycle, played one after another, takes "
                    "too long under the sanitizers; the debug run holds these rules";
#endif
    const int level = GetParam();
    if (stillBeingRedesigned(level) && !everyLevelAsked()) {
        GTEST_SKIP() << "level " << level
                     << " is still being redesigned to these rules; KB_CURVE_GOALS=1 asks for it";
    }
    static const int firstTurningInFlight = firstLevelTurningInFlight(stage(), KB_LEVELS_DIR);
    const PuzzleReport report =
        judgePuzzle(stage(), level, *findLevelLayout(level), storedScript(level));
    EXPECT_EQ(report.faults(level, firstTurningInFlight), std::vector<std::string>{})
        << puzzleText(report);
}

INSTANTIATE_TEST_SUITE_P(PuzzleRules, DesignedPuzzle, ::testing::ValuesIn(designedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace

// The level tools against the real play scene: the solver finds what wins the catalogue's own
// records, the checker catches what breaks a design rule, every designed level keeps the rules
// with its stored script, and the whole game's budgets stay within reach.

#include "BudgetPlan.h"
#include "Checker.h"
#include "Designer.h"
#include "LevelRun.h"
#include "PieceBoxes.h"
#include "RecordWriter.h"
#include "Rework.h"
#include "Solver.h"
#include "Tally.h"
#include "TimedScript.h"
#include "shared_stage.h"
#include "stored_plays.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace leveltools;

LevelStage& stage() {
    return sharedStage();
}

// The records the catalogue gives in full, and level 1: designed by others, solved here.
const std::vector<int> givenLevels = {1, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150};

class GivenRecord : public ::testing::TestWithParam<int> {};

TEST_P(GivenRecord, IsSolvedWithThreeStarsAndItsScriptWins) {
    const int level = GetParam();
    const LevelLayout* layout = findLevelLayout(level);
    ASSERT_NE(layout, nullptr);
    SolveRequest request;
    request.level = level;
    request.layout = layout;
    const SolveResult result = solve(stage(), request);
    ASSERT_TRUE(result.solution.has_value()) << result.runs << " runs";
    EXPECT_TRUE(result.solution->run.wonWithThreeStars());
    // The timed script, as a person would tap it, wins too.
    const TimedScript script = timeSolution(level, *layout, *result.solution);
    EXPECT_TRUE(playTaps(stage(), level, *layout, script.taps()).wonWithThreeStars());
}

INSTANTIATE_TEST_SUITE_P(Solver, GivenRecord, ::testing::ValuesIn(givenLevels),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

TEST(Checker, FindsTheShotAloneWinAndTheGoalEnteredFromBehind) {
    LevelLayout layout = *findLevelLayout(1);
    // Turned for the shot already, the level asks for no decision.
    layout.players[0].rotation = 135.0f;
    TimedScript shotOnly;
    shotOnly.level = 6;
    shotOnly.shotFrame = 2;
    shotOnly.shotPoint = screenPointOf(layout.ball);
    CheckOptions quick;
    quick.fewerStars = false;
    quick.startSetUps = false;
    const CheckReport report = checkScript(stage(), 6, layout, shotOnly, quick);
    EXPECT_TRUE(report.wonWithThreeStars);
    EXPECT_TRUE(report.shotAloneWinsThreeStars);
    // Level 6 also shoots up, but its goal opens to the right (turned by 180), and this ball
    // comes in from the left.
    EXPECT_FALSE(report.goalFromOpenSide);
    const std::vector<std::string> faults = report.faults(6);
    EXPECT_NE(std::find(faults.begin(), faults.end(), "the shot alone wins with three stars"),
              faults.end());
    EXPECT_NE(std::find(faults.begin(), faults.end(),
                        "the ball does not enter the goal from its open side"),
              faults.end());
}

TEST(Checker, FindsPiecesThatOverlapOrReachUnderTheDisplay) {
    LevelLayout layout = *findLevelLayout(1);
    layout.stars[1] = {400.0f, 500.0f}; // on the player at (375, 488)
    layout.stars[2] = {700.0f, 690.0f}; // under the heads-up display
    const std::vector<std::string> faults = overlappingPieces(1, layout);
    EXPECT_NE(std::find(faults.begin(), faults.end(), "star 1 overlaps player 0"), faults.end());
    EXPECT_NE(std::find(faults.begin(), faults.end(), "star 2 reaches outside the play area"),
              faults.end());
    EXPECT_TRUE(overlappingPieces(1, *findLevelLayout(1)).empty());
}

std::vector<int> designedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        const bool given = std::count(givenLevels.begin(), givenLevels.end(), level) > 0;
        if (!given && findLevelLayout(level) != nullptr) {
            levels.push_back(level);
        }
    }
    return levels;
}

class DesignedLevel : public ::testing::TestWithParam<int> {};

TEST_P(DesignedLevel, KeepsEveryDesignRuleWithItsStoredScript) {
    const int level = GetParam();
    const LevelLayout& layout = *findLevelLayout(level);
    EXPECT_EQ(overlappingPieces(level, layout), std::vector<std::string>{});
    // The stored script's own play is this test run's one; the windows' plays are made here.
    const std::optional<RunResult> played = storedStageRun(level);
    ASSERT_TRUE(played.has_value());
    std::string error;
    const std::optional<TimedScript> script =
        readScript(stage(), level, layout, scriptFile(KB_LEVELS_DIR, level), &error, played);
    ASSERT_TRUE(script.has_value()) << error;
    CheckOptions options;
    options.startSetUps = false;
    // The simpler route is stored beside the record, so it is replayed instead of searched for.
    options.fewerStars = false;
    options.fewerStarsWitness =
        readTaps(std::filesystem::path(KB_LEVELS_DIR) / fewerStarsScriptName(level), &error);
    options.played = played;
    const CheckReport report = checkScript(stage(), level, layout, *script, options);
    EXPECT_EQ(report.faults(level), std::vector<std::string>{});
    if (level >= reworkedLevels.first && level < reworkedLevels.last) {
        const int source = reworkSourceLevel(level);
        const std::optional<RunResult> sourcePlayed = storedStageRun(source);
        ASSERT_TRUE(sourcePlayed.has_value());
        const std::optional<SourcePlay> sourcePlay =
            playSource(stage(), source, *findLevelLayout(source), KB_LEVELS_DIR, sourcePlayed);
        ASSERT_TRUE(sourcePlay.has_value());
        EXPECT_TRUE(isNewPuzzleOnItsSourcesBoard(*sourcePlay, report, *script))
            << "level " << level << " plays its source's route, or is easier than level " << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Checker, DesignedLevel, ::testing::ValuesIn(designedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

TEST(Tally, EveryWholeGameBudgetIsStillReachable) {
    const std::string tally = tallyText();
    EXPECT_EQ(tally.find("NOT REACHABLE"), std::string::npos) << tally;
}

// What is read back from the table is all it shows: written again, it is the same text.
TEST(Table, ReadsBackEveryLevelAsItIsWritten) {
    const std::string committed = committedLevelTable();
    ASSERT_EQ(storedPlays().size(), static_cast<std::size_t>(levelCount));
    EXPECT_TRUE(levelTableText(storedPlays()) == committed)
        << "docs/levels.md does not read back as it is written";
    for (int level = 1; level <= levelCount; ++level) {
        EXPECT_EQ(storedPlays()[static_cast<std::size_t>(level - 1)].level, level);
    }
    EXPECT_TRUE(readLevelTable("| level | taps |\n| 1 | 2 | 0 | 1 | 4 of 4 | 0.25 |\n").empty());
}

// Difficulty rises through the level selection: every page is harder on average than the one
// before it, measured on the stored scripts of all 150 levels.
TEST(Table, EveryPageIsHarderOnAverageThanTheOneBefore) {
    const std::vector<PageMean> means = pageMeans(storedPlays());
    int levelsPlayed = 0;
    for (const PageMean& mean : means) {
        levelsPlayed += mean.levelsPlayed;
    }
    EXPECT_EQ(levelsPlayed, levelCount);
    for (std::size_t page = 1; page < means.size(); ++page) {
        EXPECT_GT(means[page].difficulty, means[page - 1].difficulty)
            << "page " << means[page].page << " against page " << means[page - 1].page;
    }
}

// Designing a level again must not take its budget from the others: its share is what its own
// record uses, with a gear for every gear its record has.
TEST(Tally, ALevelDesignedAgainKeepsItsRecordsShare) {
    for (const int level : {52, 120, 138, 144}) {
        const LevelLayout& record = *findLevelLayout(level);
        const LevelShare share = shareOf(level);
        ASSERT_EQ(share.gears.size(), record.gears.size()) << "level " << level;
        for (std::size_t g = 0; g < share.gears.size(); ++g) {
            ASSERT_TRUE(record.gears[g].swing.has_value() == share.gears[g].swings);
            if (share.gears[g].swings) {
                EXPECT_EQ(share.gears[g].axis, record.gears[g].swing->axis);
                EXPECT_EQ(share.gears[g].distance, record.gears[g].swing->distance);
                EXPECT_EQ(share.gears[g].stepDuration, record.gears[g].swing->stepDuration);
            }
        }
        EXPECT_EQ(share.opponentTurned.size(), record.opponents.size()) << "level " << level;
    }
}

} // namespace

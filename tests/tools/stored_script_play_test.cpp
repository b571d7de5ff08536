// A stored script's play, kept for the test run and read back, is judged as the play itself
// would be, and a script whose taps are not the ones kept is played afresh; the children that
// play levels side by side take every level once between them.

#include "Checker.h"
#include "RecordWriter.h"
#include "SideBySide.h"
#include "StoredScriptPlay.h"
#include "shared_stage.h"

#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace leveltools;

// The run as the stored script plays keep it: written out as text and read back.
RunResult keptRunOf(int level) {
    const nlohmann::json stage = stagePlayOfStoredScript(sharedStage(), KB_LEVELS_DIR, level);
    std::string problem;
    const std::optional<RunResult> run =
        stageRunOf({{"stage", nlohmann::json::parse(stage.dump())}}, level, &problem);
    EXPECT_TRUE(run.has_value()) << problem;
    return run.value_or(RunResult{});
}

// A run as the judges see it: the taps made, without what the script's comments say of them.
nlohmann::json judged(const RunResult& run) {
    nlohmann::json seen = runJson(run);
    for (nlohmann::json& tap : seen["taps"]) {
        tap.erase("comment");
    }
    return seen;
}

void expectSameGroups(const TimedScript& a, const TimedScript& b) {
    ASSERT_EQ(a.groups.size(), b.groups.size());
    EXPECT_EQ(a.shotFrame, b.shotFrame);
    for (std::size_t g = 0; g < a.groups.size(); ++g) {
        EXPECT_EQ(a.groups[g].first, b.groups[g].first) << "group " << g;
        EXPECT_EQ(a.groups[g].earliest, b.groups[g].earliest) << "group " << g;
        EXPECT_EQ(a.groups[g].latest, b.groups[g].latest) << "group " << g;
        EXPECT_EQ(a.groups[g].visit, b.groups[g].visit) << "group " << g;
    }
}

// A turn in flight, the gears, the toggle and the gate, the magnet's second star areas.
TEST(StoredScriptPlay, AKeptPlayIsJudgedAsPlayingTheScriptJudgesIt) {
    for (const int level : {8, 46, 56, 77}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelLayout& layout = *findLevelLayout(level);
        const RunResult kept = keptRunOf(level);
        std::string error;
        const std::optional<TimedScript> played =
            readScript(sharedStage(), level, layout, scriptFile(KB_LEVELS_DIR, level), &error);
        const std::optional<TimedScript> read = readScript(
            sharedStage(), level, layout, scriptFile(KB_LEVELS_DIR, level), &error, kept);
        ASSERT_TRUE(played && read) << error;
        expectSameGroups(*read, *played);

        const CheckReport live = checkScript(sharedStage(), level, layout, *played, playOnly());
        CheckOptions fromKept = playOnly();
        fromKept.played = kept;
        const CheckReport report = checkScript(sharedStage(), level, layout, *read, fromKept);
        EXPECT_EQ(judged(report.run), judged(live.run));
        EXPECT_EQ(report.encounters, live.encounters);
        EXPECT_EQ(report.piecesMet, live.piecesMet);
        EXPECT_EQ(report.goalFromOpenSide, live.goalFromOpenSide);
        EXPECT_EQ(report.starsThroughSecondArea, live.starsThroughSecondArea);
        EXPECT_EQ(report.faults(level), live.faults(level));
    }
}

TEST(StoredScriptPlay, AScriptWhoseTapsAreNotTheKeptOnesIsPlayedAgain) {
    const int level = 8;
    const LevelLayout& layout = *findLevelLayout(level);
    const RunResult kept = keptRunOf(level);
    std::string error;
    TimedScript moved =
        *readScript(sharedStage(), level, layout, scriptFile(KB_LEVELS_DIR, level), &error, kept);
    const auto inFlight = std::find_if(moved.groups.begin(), moved.groups.end(),
                                       [](const TapGroup& g) { return !g.beforeShot; });
    ASSERT_NE(inFlight, moved.groups.end());
    inFlight->first = inFlight->latest + 40; // too late for the ball
    CheckOptions fromKept = playOnly();
    fromKept.played = kept;
    const CheckReport report = checkScript(sharedStage(), level, layout, moved, fromKept);
    EXPECT_EQ(judged(report.run), judged(playTaps(sharedStage(), level, layout, moved.taps())));
    EXPECT_NE(judged(report.run), judged(kept));
}

TEST(SideBySide, EveryLevelIsPlayedByOneChildAndTheWorstStatusIsTheAnswer) {
    std::vector<int> levels(40);
    for (int i = 0; i < 40; ++i) {
        levels[static_cast<std::size_t>(i)] = i + 1;
    }
    const SideBySide played = playSideBySide(levels, 4, [](Child& child) {
        while (const std::optional<int> level = child.queue.next()) {
            child.out << *level << "\n";
        }
        return child.number == 2 ? 3 : 0;
    });
    EXPECT_EQ(played.status, 3);
    ASSERT_EQ(played.texts.size(), 4u);
    std::vector<int> taken;
    for (const std::string& text : played.texts) {
        std::istringstream lines(text);
        for (int level = 0; lines >> level;) {
            taken.push_back(level);
        }
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, levels);
}

} // namespace

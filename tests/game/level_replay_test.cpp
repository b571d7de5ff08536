// Every level with a record is won with three stars by the script stored beside it, played
// through the built game on a fresh installation as a player's taps: once this test run, by the
// stored script plays (tests/plays/), whose reports these tests judge.

#include "game_run.h"
#include "stage/LevelFiles.h"

#include "play/levels/LevelLayout.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using gamerun::storedScriptReport;

// Returns the levels in ascending order and skips any whose layout lookup gives null. The script
// check and the parameterized suite both draw on this list, so they cover the same levels.
std::vector<int> levelsWithRecords() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) != nullptr) {
            levels.push_back(level);
        }
    }
    return levels;
}

TEST(LevelReplay, EveryRecordHasItsThreeStarScript) {
    for (int level : levelsWithRecords()) {
        EXPECT_TRUE(std::filesystem::exists(support::threeStarScriptFile(KB_LEVELS_DIR, level)))
            << "level " << level;
    }
}

class StoredSolution : public ::testing::TestWithParam<int> {};

TEST_P(StoredSolution, WinsWithThreeStars) {
    const int level = GetParam();
    const nlohmann::json report = storedScriptReport(level);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], nlohmann::json::array());
    EXPECT_EQ(report["layer"], "GameOver") << gamerun::outcome(report);
    EXPECT_EQ(report["score1"], 3) << gamerun::outcome(report);
    EXPECT_EQ(report["store"].value("LevelNo" + std::to_string(level), 0), 3);
}

INSTANTIATE_TEST_SUITE_P(LevelReplay, StoredSolution, ::testing::ValuesIn(levelsWithRecords()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Level numbers are unique, so the test names are too, for example
                             // WinsWithThreeStars/Level7.
                             return "Level" + std::to_string(info.param);
                         });

} // namespace

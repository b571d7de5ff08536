// Every level with a record is won with three stars by the script stored beside it, played
// through the built game on a fresh installation as a player's taps.

#include "game_run.h"
#include "stage/ScratchDirectory.h"

#include "play/levels/LevelLayout.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gamerun::runGame;

std::vector<int> levelsWithRecords() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) != nullptr) {
            levels.push_back(level);
        }
    }
    return levels;
}

std::filesystem::path solutionOf(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "level%03d_three_stars.txt", level);
    return std::filesystem::path(KB_LEVELS_DIR) / name;
}

TEST(LevelReplay, EveryRecordHasItsThreeStarScript) {
    for (int level : levelsWithRecords()) {
        EXPECT_TRUE(std::filesystem::exists(solutionOf(level))) << "level " << level;
    }
}

class StoredSolution : public ::testing::TestWithParam<int> {};

TEST_P(StoredSolution, WinsWithThreeStars) {
    const int level = GetParam();
    ScratchDirectory scratch{"kb-replay"};
    const nlohmann::json report = runGame("--headless --level " + std::to_string(level) +
                                          " --script '" + solutionOf(level).string() +
                                          "' --data-dir '" + (scratch.path() / "D").string() + "'");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], nlohmann::json::array());
    EXPECT_EQ(report["layer"], "GameOver") << gamerun::outcome(report);
    EXPECT_EQ(report["score1"], 3) << gamerun::outcome(report);
    EXPECT_EQ(report["store"].value("LevelNo" + std::to_string(level), 0), 3);
}

INSTANTIATE_TEST_SUITE_P(LevelReplay, StoredSolution, ::testing::ValuesIn(levelsWithRecords()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace

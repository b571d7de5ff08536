// The built game, run headless on a fresh installation, plays levels by the scripts a player's
// taps make and ends on the win screen with the result recorded and submitted.

#include "game_run.h"
#include "tests/common/ScratchDirectory.h"

#include <ostream>
#include <string>

namespace {

using gamerun::runGame;
using nlohmann::json;

TEST(LevelScript, LevelOneIsWonWithThreeStarsByAPlayersTaps) {
    ScratchDirectory scratch{"kb-game-run"};
    const json report =
        runGame("--headless --level 1 --script '" KB_SCRIPTS_DIR "/level1_three_stars.txt' " +
                std::string("--data-dir '") + (scratch.path() / "D").string() + "'");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["layer"], "GameOver");
    EXPECT_EQ(report["WhichLevel"], 1);
    EXPECT_EQ(report["score1"], 3);
    const json& store = report["store"];
    EXPECT_EQ(store.value("LevelNo1", 0), 3);
    EXPECT_EQ(store.value("ThreeStarLevelNo1", false), true);
    EXPECT_EQ(store.value("UnlockLevel2", false), true);
    EXPECT_FALSE(store.contains("TowStarLevelNo1"));
    // Started straight in the level, so level 2 is the only level marked open.
    EXPECT_EQ(report["leaderboards"], json::parse(R"([{"leaderboard": "ldb1", "score": 3},
                                                      {"leaderboard": "ldb2", "score": 1}])"));
    EXPECT_EQ(report["errors"], json::array());
}

// A designed level and the taps that win it with all three stars: the players turned before the
// shot and, where the level asks for it, turned again while the ball is away from them.
struct ThreeStarScript {
    int level = 0;
    const char* file = "";
};

std::ostream& operator<<(std::ostream& out, const ThreeStarScript& script) {
    return out << "level " << script.level;
}

class DesignedLevelScript : public ::testing::TestWithParam<ThreeStarScript> {};

TEST_P(DesignedLevelScript, IsWonWithThreeStars) {
    const ThreeStarScript& script = GetParam();
    ScratchDirectory scratch{"kb-game-run"};
    const json report = runGame("--headless --level " + std::to_string(script.level) +
                                " --script '" KB_SCRIPTS_DIR "/" + script.file + "' --data-dir '" +
                                (scratch.path() / "D").string() + "'");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["layer"], "GameOver");
    EXPECT_EQ(report["score1"], 3);
    EXPECT_EQ(report["store"].value("LevelNo" + std::to_string(script.level), 0), 3);
}

INSTANTIATE_TEST_SUITE_P(LevelScript, DesignedLevelScript,
                         ::testing::Values(ThreeStarScript{41, "level041_three_stars.txt"},
                                           ThreeStarScript{46, "level046_three_stars.txt"},
                                           ThreeStarScript{52, "level052_three_stars.txt"},
                                           ThreeStarScript{56, "level056_three_stars.txt"},
                                           ThreeStarScript{66, "level066_three_stars.txt"},
                                           ThreeStarScript{76, "level076_three_stars.txt"},
                                           ThreeStarScript{86, "level086_three_stars.txt"},
                                           ThreeStarScript{96, "level096_three_stars.txt"},
                                           ThreeStarScript{150, "level150_three_stars.txt"}),
                         [](const ::testing::TestParamInfo<ThreeStarScript>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

} // namespace

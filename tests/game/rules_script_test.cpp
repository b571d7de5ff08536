// The built game, run headless on a fresh installation, plays levels by the scripts a player's
// taps make and ends on the win screen with the result recorded and submitted.

#include "game_run.h"
#include "stage/ScratchDirectory.h"

#include <ostream>
#include <string>

namespace {

using gamerun::runGame;
using nlohmann::json;

TEST(LevelScript, LevelOneIsWonWithThreeStarsByAPlayersTaps) {
    ScratchDirectory scratch{"kb-game-run"};
    const json report =
        runGame("--headless --level 1 --script '" KB_LEVELS_DIR "/level001_three_stars.txt' " +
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

} // namespace

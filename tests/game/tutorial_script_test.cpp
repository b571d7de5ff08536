// The built game on a fresh installation, driven by a script from start-up through the title
// screen and the level selection into the tutorial, which it wins.

#include "game_run.h"
#include "stage/ScratchDirectory.h"

#include <string>

namespace {

using nlohmann::json;

TEST(TutorialScript, FirstVisitOfLevelOneIsTheTutorialWonWithThreeStars) {
    ScratchDirectory scratch{"kb-game-run"};
    const json report = gamerun::runGame("--headless --script '" KB_SCRIPTS_DIR
                                         "/tutorial_first_visit.txt' --data-dir '" +
                                         (scratch.path() / "D").string() + "'");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], json::array());
    EXPECT_EQ(report["layer"], "GameOver");
    EXPECT_EQ(report["WhichLevel"], 1);
    EXPECT_EQ(report["score1"], 3);
    const json& store = report["store"];
    EXPECT_EQ(store.value("Firsttimehelp", false), true);
    EXPECT_EQ(store.value("UnlockLevel2", false), true);
    EXPECT_EQ(store.value("LevelNo1", 0), 3);
}

} // namespace

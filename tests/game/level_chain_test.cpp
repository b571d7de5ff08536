// A player who starts from level 1 can reach and win every level: on one installation, each
// level is opened only once the one before it has unlocked it, and won with three stars by its
// stored script through the built game.

#include "game_run.h"
#include "stage/ScratchDirectory.h"

#include "play/levels/LevelLayout.h"

#include <cstdio>
#include <string>

namespace {

using gamerun::runGame;

std::string solutionOf(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "/level%03d_three_stars.txt", level);
    return KB_LEVELS_DIR + std::string(name);
}

TEST(LevelChain, EveryLevelIsUnlockedByTheOneBeforeAndWonWithThreeStars) {
#if defined(__SANITIZE_ADDRESS__)
    // 150 runs one after another take minutes under the sanitizers; every level's replay runs
    // there on its own.
    GTEST_SKIP() << "the sanitizer build replays each level on its own";
#endif
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) == nullptr) {
            GTEST_SKIP() << "level " << level << " has no record yet";
        }
    }
    ScratchDirectory scratch{"kb-chain"};
    const std::string dataDir = (scratch.path() / "D").string();
    nlohmann::json store = nlohmann::json::object();
    for (int level = 1; level <= levelCount; ++level) {
        if (level > 1) {
            ASSERT_EQ(store.value("UnlockLevel" + std::to_string(level), false), true)
                << "level " << level << " is still locked";
        }
        const nlohmann::json report =
            runGame("--headless --level " + std::to_string(level) + " --script '" +
                    solutionOf(level) + "' --data-dir '" + dataDir + "'");
        ASSERT_TRUE(report.is_object()) << "level " << level;
        ASSERT_EQ(report["layer"], "GameOver") << "level " << level << gamerun::outcome(report);
        store = report["store"];
    }
    for (int level = 1; level <= levelCount; ++level) {
        EXPECT_EQ(store.value("LevelNo" + std::to_string(level), 0), 3) << "level " << level;
    }
    EXPECT_FALSE(store.contains("UnlockLevel151"));
}

} // namespace

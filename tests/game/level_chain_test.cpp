// A player who starts from level 1 can reach and win every level: each level is opened only once
// the one before it has unlocked it, and won with three stars by its stored script through the
// built game. Each level's script is played once this test run, on a fresh installation, by the
// stored script plays (tests/plays/); the installation a player keeps is what those plays leave,
// taken in order. Progress only ever adds to the store (screens/Progress.h), so each play's
// store laid over the ones before it is what the same plays leave on one installation.

#include "game_run.h"

#include "play/levels/LevelLayout.h"

#include <string>

namespace {

using gamerun::storedScriptReport;

TEST(LevelChain, EveryLevelIsUnlockedByTheOneBeforeAndWonWithThreeStars) {
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) == nullptr) {
            GTEST_SKIP() << "level " << level << " has no record yet";
        }
    }
    nlohmann::json store = nlohmann::json::object();
    for (int level = 1; level <= levelCount; ++level) {
        if (level > 1) {
            ASSERT_EQ(store.value("UnlockLevel" + std::to_string(level), false), true)
                << "level " << level << " is still locked";
        }
        const nlohmann::json report = storedScriptReport(level);
        ASSERT_TRUE(report.is_object()) << "level " << level;
        ASSERT_EQ(report["layer"], "GameOver") << "level " << level << gamerun::outcome(report);
        store.update(report["store"]);
    }
    for (int level = 1; level <= levelCount; ++level) {
        EXPECT_EQ(store.value("LevelNo" + std::to_string(level), 0), 3) << "level " << level;
    }
    EXPECT_FALSE(store.contains("UnlockLevel151"));
}

} // namespace

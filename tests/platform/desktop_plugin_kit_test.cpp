#include "platform/kit/DesktopPluginKit.h"

#include "engine/base/DebugLog.h"
#include "engine/base/RecordingMessageBox.h"
#include "engine/storage/KeyValueStore.h"

#include "zip_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

namespace {

using platform::DesktopPluginKit;
using platform::ScoreSubmission;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class DesktopPluginKitTest : public ::testing::Test {
protected:
    // Echoing is turned off to keep the test output quiet; the lines can still be read back
    // through log_.lines().
    DesktopPluginKitTest() { log_.setEchoToStderr(false); }

    std::filesystem::path storeFile() const { return dir_.path() / "kickbounce.sqlite"; }
    std::filesystem::path writable() const { return dir_.path() / "data"; }

    // Splits the log at newlines. A newline at the very end adds no empty last element, so the
    // size of the result is the number of records.
    std::vector<std::string> analyticsLogLines() const {
        std::istringstream in(fixture::readFile(writable() / DesktopPluginKit::kAnalyticsLog));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The kits get references to log_ and messages_ and are locals of the test bodies, so they are
    // gone before these members are destroyed.
    fixture::TempDir dir_;
    engine::DebugLog log_;
    engine::RecordingMessageBox messages_;
};

TEST_F(DesktopPluginKitTest, LeaderboardsKeepEveryScoreAndTheBestAcrossRestarts) {
    {
        engine::KeyValueStore store(storeFile(), log_);
        DesktopPluginKit kit(log_, messages_, writable(), store.database());
        auto& services = kit.gameServices();
        services.submitScore("ldb1", 12);
        services.submitScore("ldb1", 30);
        services.submitScore("ldb1", 7);
        services.submitScore("ldb2", -5);
        services.submitScore("ldb9", 99);
        EXPECT_EQ(kit.submissions(), (std::vector<ScoreSubmission>{
                                         {"ldb1", 12}, {"ldb1", 30}, {"ldb1", 7}, {"ldb2", -5}}));
        EXPECT_EQ(kit.bestScore("ldb1"), 30);
        EXPECT_EQ(kit.bestScore("ldb2"), -5);
        EXPECT_EQ(kit.bestScore("ldb9"), std::nullopt);
        EXPECT_THAT(log_.lines(),
                    ElementsAre("warning: score for unknown leaderboard ldb9 dropped"));
    }
    engine::KeyValueStore store(storeFile(), log_);
    DesktopPluginKit kit(log_, messages_, writable(), store.database());
    kit.gameServices().submitScore("ldb1", 0);
    EXPECT_EQ(kit.bestScore("ldb1"), 30);
    EXPECT_TRUE(store.entries().empty()) << "scores live beside the store's keys, not among them";

    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(store.database(),
                                 "SELECT COUNT(*) FROM leaderboard_scores WHERE board = 'ldb1'", -1,
                                 &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 4);
    sqlite3_finalize(count);

    kit.gameServices().showLeaderboards();
    EXPECT_EQ(messages_.shown(), (std::vector<engine::ShownMessage>{
                                     {"Total stars: 30\nLevels unlocked: -5", "Leaderboards"}}));
}

TEST_F(DesktopPluginKitTest, WithoutADatabaseScoresLastForTheRun) {
    DesktopPluginKit kit(log_, messages_, writable(), nullptr);
    kit.gameServices().showLeaderboards();
    kit.gameServices().submitScore("ldb2", 3);
    kit.gameServices().submitScore("ldb2", 9);
    kit.gameServices().submitScore("ldb2", 4);
    EXPECT_EQ(kit.bestScore("ldb2"), 9);
    EXPECT_EQ(messages_.shown().at(0).message,
              "Total stars: no score yet\nLevels unlocked: no score yet");
}

TEST_F(DesktopPluginKitTest, RecordsEveryCallAndAppendsAnalyticsToItsLog) {
    for (int launch = 0; launch < 2; ++launch) {
        DesktopPluginKit kit(log_, messages_, writable(), nullptr);
        kit.reviewPrompt().init("");
        kit.analytics().init();
        kit.analytics().setUserProperty("kickbounce", "");
        kit.gameServices().init();
        kit.gameServices().signIn(true);
        kit.analytics().setScreen("Kickbounce : MainScreen", "Kickbounce : MainScreen");
        kit.reviewPrompt().show(true);

        EXPECT_TRUE(kit.isSignedIn());
        EXPECT_FALSE(kit.playerName().empty());
        EXPECT_THAT(kit.screenNames(), ElementsAre("Kickbounce : MainScreen"));
        EXPECT_EQ(kit.userProperties().at("kickbounce"), "");
        EXPECT_THAT(kit.calls(), ElementsAre("reviewPrompt.init \"\"", "analytics.init",
                                             "analytics.setUserProperty kickbounce=",
                                             "gameServices.init", "gameServices.signIn true",
                                             "analytics.setScreen Kickbounce : MainScreen | "
                                             "Kickbounce : MainScreen",
                                             "reviewPrompt.show true"));
    }
    // The review prompt says what a phone would do, once per showing.
    ASSERT_EQ(messages_.shown().size(), 2u);
    EXPECT_EQ(messages_.shown()[0].title, "Rate Kickbounce");
    EXPECT_THAT(messages_.shown()[0].message, HasSubstr("On a phone, the store would now ask"));
    const auto lines = analyticsLogLines();
    ASSERT_EQ(lines.size(), 6u) << "each launch appends; nothing is overwritten";
    const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z\t";
    EXPECT_THAT(lines[0], MatchesRegex(stamp + "init"));
    EXPECT_THAT(lines[1], MatchesRegex(stamp + "user-property\tkickbounce\t"));
    EXPECT_THAT(lines[5],
                MatchesRegex(stamp + "screen\tKickbounce : MainScreen\tKickbounce : MainScreen"));
}

} // namespace

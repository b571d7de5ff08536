// Runs the built game headless, start-up and unpacking included, as scripted tests of later
// screens will.
#include "platform/host/DesktopHost.h"

#include "game_run_fixture.h"
#include "zip_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Compared character for character with the report's messages, so a change to the game's wording
// has to be made here too.
const char* const kUnpackFailure =
    "There is some problem in downloading the Image. Please restart game";

using fixture::GameRun;
using fixture::runGame;

class EndToEnd : public ::testing::Test {
protected:
    fixture::TempDir scratch;
    fs::path data() const { return scratch.path() / "D"; }
    // At 95 frames the game is still on testSplash; by 120 it has moved on to MainScreen. The
    // quotes keep a path with spaces in one argument.
    std::string splashRun() const {
        return "--headless --frames 95 --data-dir '" + data().string() + "'";
    }
};

TEST_F(EndToEnd, FreshInstallationStartsOnTheSplashAndUnpacksIntoItsCache) {
    const GameRun first = runGame(KB_KICKBOUNCE_PROGRAM, splashRun());
    ASSERT_EQ(first.status, 0) << describeRun(first.program);
    ASSERT_TRUE(first.report.is_object());
    const json& report = first.report;
    EXPECT_EQ(report["frames"], 95);
    EXPECT_EQ(report["layer"], "testSplash");
    EXPECT_EQ(report["store"]["ScaleRatio"], 1.0);
    EXPECT_EQ(report["store"]["IasAppLoadeFirstTime"], true);
    EXPECT_EQ(report["store"]["TotaleCoins"], 0);
    EXPECT_EQ(report["WhichLevel"], 0);
    EXPECT_EQ(report["score1"], 0);
    EXPECT_EQ(report["messages"], json::array());
    EXPECT_EQ(report["resourceCache"]["directory"], (data() / "cache").string());
    EXPECT_EQ(report["resourceCache"]["unpacked"], true);
    EXPECT_TRUE(fs::is_regular_file(data() / "cache" / "COUTURE-BOLD.TTF"));
    EXPECT_TRUE(fs::is_regular_file(data() / "data" / "UserStore.sqlite"));
    ASSERT_FALSE(report["audio"].empty());
    EXPECT_EQ(report["audio"][0]["file"], "bg.mp3");
    EXPECT_EQ(report["audio"][0]["frame"], 0);
    // The key opens the archive; it never shows.
    EXPECT_EQ(report.dump().find(KB_RESOURCE_ARCHIVE_KEY), std::string::npos);

    // The title screen follows once the splash has seen the unpack.
    const GameRun later = runGame(KB_KICKBOUNCE_PROGRAM,
                                  "--headless --frames 120 --data-dir '" + data().string() + "'");
    ASSERT_EQ(later.status, 0) << describeRun(later.program);
    EXPECT_EQ(later.report["layer"], "MainScreen");
    EXPECT_EQ(later.report["store"]["TotaleCoins"], 0);
}

// A headless run is a test: it never starts another program, whatever the game asks for.
TEST_F(EndToEnd, MoreGamesInAHeadlessRunRecordsTheLinkAndStartsNoProgram) {
    const fs::path bin = scratch.path() / "bin";
    const fs::path started = scratch.path() / "started";
    fs::create_directories(bin);
    fixture::writeFile(bin / "xdg-open", "#!/bin/sh\ntouch '" + started.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const fs::path script = scratch.path() / "more-games.txt";
    // The more-games button at the title screen's top right, twice.
    fixture::writeFile(script, "await MainScreen\n+30 tap 973 703\n+40 tap 973 703\n+40 tap 1 1\n");
    const GameRun run =
        runGame("env", "PATH='" + bin.string() + ":/usr/bin:/bin' '" + KB_KICKBOUNCE_PROGRAM +
                           "' --headless --script '" + script.string() + "' --data-dir '" +
                           data().string() + "'");
    ASSERT_EQ(run.status, 0) << describeRun(run.program);
    EXPECT_EQ(run.report["layer"], "MainScreen");
    ASSERT_EQ(run.report["links"].size(), 2u) << run.report["links"];
    EXPECT_EQ(run.report["links"][0], KB_MORE_GAMES_LINK);
    EXPECT_EQ(run.report["links"][1], KB_MORE_GAMES_LINK);
    EXPECT_FALSE(fs::exists(started)) << "a headless run started xdg-open";
}

TEST_F(EndToEnd, FramesMatchFromRunToRun) {
    const std::string arguments = "--headless --frames 130 --dump-nodes --data-dir '";
    const GameRun a =
        runGame(KB_KICKBOUNCE_PROGRAM, arguments + (scratch.path() / "a").string() + "'");
    const GameRun b =
        runGame(KB_KICKBOUNCE_PROGRAM, arguments + (scratch.path() / "b").string() + "'");
    ASSERT_EQ(a.status, 0) << describeRun(a.program);
    json left = a.report;
    json right = b.report;
    for (json* report : {&left, &right}) {
        report->erase("resourceCache");
        report->erase("log");
    }
    EXPECT_EQ(left, right);
}

TEST_F(EndToEnd, UnknownOptionsAndHelp) {
    EXPECT_EQ(runGame(KB_KICKBOUNCE_PROGRAM, "--no-such-option").status, 2);
    EXPECT_EQ(runGame(KB_KICKBOUNCE_PROGRAM, "--help").status, 0);
}

// A copy of the game whose shipped archive is replaced, to see what a bad one does.
class BrokenArchive : public EndToEnd {
protected:
    fs::path installWith(const std::string& archiveBytes) {
        const fs::path bin = scratch.path() / "bin";
        fs::create_directories(bin / "Resources");
        fs::copy_file(KB_KICKBOUNCE_PROGRAM, bin / "kickbounce");
        fs::permissions(bin / "kickbounce", fs::perms::owner_all);
        for (const char* shipped : {"splash_screen_android.png", "bg.mp3", "Arial.ttf"}) {
            fs::copy_file(fs::path(KB_SHIPPED_RESOURCES_DIR) / shipped,
                          bin / "Resources" / shipped);
        }
        fixture::writeFile(bin / "Resources" / "kickbounce-resources.zip", archiveBytes);
        return bin / "kickbounce";
    }
    std::string archive(const std::vector<fixture::ZipEntry>& entries, const std::string& key) {
        const fs::path path = scratch.path() / "made.zip";
        EXPECT_TRUE(fixture::writeArchive(path, entries, key));
        std::string bytes = fixture::readFile(path);
        fs::remove(path);
        return bytes;
    }
};

TEST_F(BrokenArchive, FailedUnpackShowsTheMessageAndWritesNothingOutsideTheCache) {
    const std::string key = KB_RESOURCE_ARCHIVE_KEY;
    const fs::path outside = scratch.path() / "escaped.png";
    const struct {
        const char* name;
        std::function<std::string()> bytes;
        std::string reason;
    } cases[] = {
        {"wrong key",
         [&] {
             return archive({{"a.png", "pixels"}}, std::string(38, 'x'));
         },
         "the key does not open the archive"},
        {"damaged", [&] { return std::string("PK\3\4 not really an archive"); },
         "damaged archive " + (scratch.path() / "bin/Resources/kickbounce-resources.zip").string() +
             ": Not a zip archive"},
        {"dot-dot entry",
         [&] {
             return archive({{"a.png", "ok"}, {"../x", "out"}}, key);
         },
         "entry outside the cache directory: ../x"},
        {"absolute entry",
         [&] {
             return archive({{outside.string(), "out"}}, key);
         },
         "entry outside the cache directory: " + outside.string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(scratch.path());
        fs::create_directories(scratch.path());
        const fs::path program = installWith(c.bytes());
        const GameRun run = runGame(program, splashRun());
        ASSERT_EQ(run.status, 0) << describeRun(run.program);
        EXPECT_EQ(run.report["layer"], "testSplash");
        // The host's reason, then the game's own message.
        EXPECT_EQ(run.report["messages"],
                  (json::array({{{"message", "The game's files could not be unpacked: " + c.reason},
                                 {"title", platform::DesktopHost::kUnpackFailureTitle}},
                                {{"message", kUnpackFailure}, {"title", ""}}})));
        EXPECT_EQ(run.report["resourceCache"]["unpacked"], false);
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(data() / "x"));
        EXPECT_FALSE(fs::exists(scratch.path() / "x"));
        for (const std::string& name : fixture::listTree(scratch.path())) {
            const bool expected = name.rfind("bin", 0) == 0 || name == "D" ||
                                  name.rfind("D/cache", 0) == 0 || name.rfind("D/data", 0) == 0;
            EXPECT_TRUE(expected) << name;
        }
    }
}

} // namespace

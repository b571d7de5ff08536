// The built game given what a careless user or an attacker gives it: unusable inputs on the
// command line, an archive that cannot be unpacked or is not there, runs ended at awkward
// moments.
#include "game_run_fixture.h"
#include "zip_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using fixture::GameRun;
using fixture::runGame;

class HostileInput : public ::testing::Test {
protected:
    fixture::TempDir scratch;
    std::string dataDir() const { return "--data-dir '" + (scratch.path() / "D").string() + "'"; }
};

// The runner's sound recorder must not outlive the runner: the scene torn down after it stops
// the start whistle still playing at frame 40.
TEST_F(HostileInput, ARunEndedWhileTheStartWhistlePlaysEndsCleanly) {
    const GameRun run =
        runGame("/usr/bin/env", "ASAN_OPTIONS=detect_stack_use_after_return=1 '" +
                                    std::string(KB_KICKBOUNCE_PROGRAM) +
                                    "' --headless --level 8 --frames 40 " + dataDir());
    ASSERT_EQ(run.status, 0) << describeRun(run.program);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array());
}

TEST_F(HostileInput, EveryUnusableInputIsAClearErrorWithStatusTwo) {
    const fs::path fifo = scratch.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fixture::writeFile(scratch.path() / "file", "not a directory");
    fixture::writeFile(scratch.path() / "bad.txt", "10 jump\n");
    const std::string s = scratch.path().string();
    const struct {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"--script '" + s + "'", "is not a regular file"},
        {"--script '" + s + "/missing.txt'", "does not exist"},
        {"--script '" + fifo.string() + "'", "is not a regular file"}, // would wait for a writer
        {"--script /dev/zero", "is not a regular file"},               // would never end
        {"--script '" + s + "/bad.txt'", "line 1"},
        {"--data-dir '" + s + "/file/below'", "cannot make"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = runProgram("'" + std::string(KB_KICKBOUNCE_PROGRAM) +
                                          "' --headless " + c.arguments + " >/dev/null");
        ASSERT_NE(run.status, -1) << "ended by a signal";
        EXPECT_EQ(run.status, 2);
        const std::string& message = run.errorOutput;
        EXPECT_EQ(message.rfind("kickbounce: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find("terminate"), std::string::npos) << message;
    }
}

TEST_F(HostileInput, AScriptStartingWithAByteOrderMarkIsRead) {
    const fs::path script = scratch.path() / "marked.txt";
    fixture::writeFile(script, "\xEF\xBB\xBF"
                               "# made on another system\n5 background\n");
    const GameRun run = runGame(KB_KICKBOUNCE_PROGRAM,
                                "--headless --script '" + script.string() + "' " + dataDir());
    ASSERT_EQ(run.status, 0) << describeRun(run.program);
    EXPECT_EQ(run.report["frames"], 5);
}

// A copy of the game whose shipped archive is something that cannot be unpacked.
TEST_F(HostileInput, ALevelWhoseResourcesCannotBeUnpackedIsAnErrorWithStatusOne) {
    const fs::path bin = scratch.path() / "bin";
    fs::create_directories(bin / "Resources");
    fs::copy_file(KB_KICKBOUNCE_PROGRAM, bin / "kickbounce");
    for (const char* shipped : {"splash_screen_android.png", "bg.mp3", "Arial.ttf"}) {
        fs::copy_file(fs::path(KB_SHIPPED_RESOURCES_DIR) / shipped, bin / "Resources" / shipped);
    }
    ASSERT_EQ(::mkfifo((bin / "Resources" / "kickbounce-resources.zip").c_str(), 0600), 0);
    const GameRun run = runGame(bin / "kickbounce", "--headless --level 3 --frames 5 " + dataDir());
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.report["errors"].size(), 1u);
    EXPECT_EQ(run.report["errors"][0],
              "--level 3: the resources could not be unpacked: the archive " +
                  (bin / "Resources" / "kickbounce-resources.zip").string() +
                  " is not a regular file");
}

// A copy of the game with what ships beside it left out, whole or in part: it says where it
// looked and what is missing, windowed or headless, and does not start.
TEST_F(HostileInput, AGameWithoutItsShippedResourcesSaysWhereTheyAreMissingWithStatusTwo) {
    const fs::path bin = scratch.path() / "bin";
    fs::create_directories(bin);
    fs::copy_file(KB_KICKBOUNCE_PROGRAM, bin / "kickbounce");
    const struct {
        const char* shipped; // copied into Resources/, or null: no Resources/ at all
        const char* arguments;
        const char* says;
    } cases[] = {
        {nullptr, "--headless --level 3 --frames 5", "kickbounce-resources.zip"},
        {nullptr, "--window 320x200", "splash_screen_android.png"},
        {"kickbounce-resources.zip", "--headless --frames 5", "bg.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        fs::remove_all(bin / "Resources");
        if (c.shipped != nullptr) {
            fs::create_directories(bin / "Resources");
            fs::copy_file(fs::path(KB_SHIPPED_RESOURCES_DIR) / c.shipped,
                          bin / "Resources" / c.shipped);
        }
        const ProgramRun run =
            runProgram("'" + (bin / "kickbounce").string() + "' " + c.arguments + " " + dataDir());
        ASSERT_NE(run.status, -1) << "ended by a signal";
        EXPECT_EQ(run.status, 2);
        const std::string message = run.output + run.errorOutput;
        // Without a Resources/ beside it, the copy is taken for an installed game.
        const fs::path where = c.shipped != nullptr
                                   ? bin / "Resources"
                                   : scratch.path() / "share" / "games" / "kickbounce";
        EXPECT_EQ(
            message.rfind("kickbounce: the game's resources are missing from " + where.string(), 0),
            0u)
            << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

} // namespace

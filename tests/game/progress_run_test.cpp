// The progress of the built game where a player's machine puts it: a second game on the same
// data directory, a full disk, a path SQLite cannot open, a relative or non-UTF-8 directory.
// A win is either saved or the run says it was not; nothing saves in silence.

#include "stage/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

struct GameRun {
    int status = -1;
    nlohmann::json report;
    std::string error; // standard error
};

// Runs `command` in the shell; its standard output is read as the report.
GameRun runShell(const std::string& command, const fs::path& errorFile) {
    GameRun run;
    FILE* pipe = ::popen((command + " 2>'" + errorFile.string() + "'").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.report = nlohmann::json::parse(out, nullptr, false);
    run.error = readFile(errorFile);
    return run;
}

std::string program() {
    return std::string("'") + KB_KICKBOUNCE_PROGRAM + "'";
}

std::string winLevelOne() {
    return "--headless --level 1 --script '" + std::string(KB_LEVELS_DIR) +
           "/level001_three_stars.txt'";
}

class ProgressRun : public ::testing::Test {
protected:
    GameRun game(const std::string& arguments) {
        return runShell(program() + " " + arguments, scratch / "stderr.txt");
    }
    std::string dataDir(const fs::path& dir) const { return "--data-dir '" + dir.string() + "'"; }

    ScratchDirectory scratch{"kb-progress-run"};
};

// Whether some process holds the lock of `directory`, as the game takes it.
bool lockHeld(const fs::path& directory) {
    const int fd = ::open((directory / "kickbounce.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

TEST_F(ProgressRun, ASecondGameOnTheSameDataDirectoryIsRefusedWhileTheFirstRuns) {
    const fs::path data = scratch / "D";
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(KB_KICKBOUNCE_PROGRAM, KB_KICKBOUNCE_PROGRAM, "--headless", "--frames", "999999999",
                "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!lockHeld(data / "data") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    const bool held = lockHeld(data / "data");
    const GameRun second = held ? game("--headless --frames 5 " + dataDir(data)) : GameRun{};
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    ASSERT_TRUE(held) << "the first game never locked its data directory";

    EXPECT_EQ(second.status, 2);
    EXPECT_THAT(second.error, HasSubstr("kickbounce: another kickbounce (process " +
                                        std::to_string(first) + ") is already running"));
    EXPECT_THAT(second.error, HasSubstr((data / "data").string()));

    // A game killed lets go of its lock: the next one plays.
    const GameRun next = game("--headless --frames 5 " + dataDir(data));
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.report["errors"], nlohmann::json::array());
}

TEST_F(ProgressRun, AStoreThatCanNeverBeOpenedRefusesTheRunAndSaysWhy) {
    std::string deep = scratch.path().string();
    while (deep.size() < 520) {
        deep += "/" + std::string(100, 'd');
    }
    fs::create_directories(scratch / "blocked/data/UserStore.sqlite");
    const struct {
        const char* name;
        fs::path dataDirectory;
        const char* says;
    } cases[] = {
        {"a path longer than SQLite opens", deep, "bytes long, longer than the"},
        {"a directory where the store goes", scratch / "blocked", "unable to open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = game(winLevelOne() + " " + dataDir(c.dataDirectory));
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.error,
                    HasSubstr("kickbounce: cannot keep progress in \"" +
                              (c.dataDirectory / "data/UserStore.sqlite").string() + "\": "));
        EXPECT_THAT(run.error, HasSubstr(c.says));
        EXPECT_TRUE(run.report.is_discarded()) << "nothing was played";
    }
}

// A tiny file system of its own for the data, filled to the last byte; the resources are
// unpacked elsewhere. Needs a private mount namespace, so it is skipped where none is allowed.
TEST_F(ProgressRun, AFullDiskSaysTheWinWasNotSavedInTheWindowTheReportAndTheStatus) {
    const fs::path data = scratch / "D";
    fs::create_directories(data / "data");
    const std::string probe = "unshare -m sh -c \"mount -t tmpfs -o size=64k tmpfs '" +
                              (data / "data").string() + "'\" >/dev/null 2>&1";
    if (std::system(probe.c_str()) != 0) {
        GTEST_SKIP() << "no private mounts here (unshare -m and mount -t tmpfs)";
    }
    const std::string d = "'" + (data / "data").string() + "'";
    const std::string script = "set -e\n"
                               "mount -t tmpfs -o size=512k tmpfs " +
                               d + "\n" + program() + " --headless --frames 1 " + dataDir(data) +
                               " >/dev/null 2>&1\n"
                               "dd if=/dev/zero of=" +
                               d +
                               "/filler bs=4096 >/dev/null 2>&1 || true\n"
                               "status=0\n" +
                               program() + " " + winLevelOne() + " " + dataDir(data) + " >'" +
                               (scratch / "full.json").string() +
                               "' 2>/dev/null || status=$?\n"
                               "rm " +
                               d + "/filler\n" + program() + " --headless --frames 1 " +
                               dataDir(data) + " 2>/dev/null\n" + "exit $status\n";
    { std::ofstream(scratch / "full.sh") << script; }
    const GameRun after =
        runShell("unshare -m sh '" + (scratch / "full.sh").string() + "'", scratch / "err.txt");
    const nlohmann::json full =
        nlohmann::json::parse(readFile(scratch / "full.json"), nullptr, false);

    EXPECT_EQ(after.status, 1) << "the run with the win";
    ASSERT_TRUE(full.is_object()) << after.error;
    EXPECT_EQ(full["score1"], 3);
    ASSERT_TRUE(full.contains("progress")) << "the report says whether progress was saved";
    EXPECT_EQ(full["progress"]["saved"], false);
    EXPECT_THAT(full["progress"]["unsaved"], ::testing::Contains("LevelNo1"));
    ASSERT_EQ(full["errors"].size(), 1u);
    EXPECT_THAT(full["errors"][0].get<std::string>(), HasSubstr("progress could not be saved"));
    ASSERT_EQ(full["messages"].size(), 1u) << "told once";
    EXPECT_EQ(full["messages"][0]["title"], "Progress not saved");

    // What was saved before the disk filled is still there.
    ASSERT_TRUE(after.report.is_object());
    EXPECT_EQ(after.report["store"]["IasAppLoadeFirstTime"], true);
    EXPECT_EQ(after.report.value("/progress/saved"_json_pointer, false), true);
}

TEST_F(ProgressRun, ARelativeDataDirectoryCountsFromWhereTheGameWasStarted) {
    const GameRun run = runShell("cd '" + scratch.path().string() + "' && " + program() + " " +
                                     winLevelOne() + " --data-dir relative/D",
                                 scratch / "stderr.txt");
    ASSERT_EQ(run.status, 0) << run.error;
    EXPECT_EQ(run.report["errors"], nlohmann::json::array());
    EXPECT_EQ(run.report["store"].value("LevelNo1", 0), 3);
    EXPECT_EQ(run.report["resourceCache"]["directory"], (scratch / "relative/D/cache").string());
    EXPECT_TRUE(fs::exists(scratch / "relative/D/data/UserStore.sqlite"));
}

TEST_F(ProgressRun, ADataDirectoryThatIsNotUtf8StillGetsItsReport) {
    const fs::path data = scratch / "caf\xE9-\xFF";
    const GameRun run = game(winLevelOne() + " " + dataDir(data));
    ASSERT_EQ(run.status, 0) << run.error;
    ASSERT_TRUE(run.report.is_object());
    EXPECT_EQ(run.report["store"].value("LevelNo1", 0), 3);
    EXPECT_EQ(run.report.value("/progress/saved"_json_pointer, false), true);
    EXPECT_TRUE(fs::exists(data / "data/UserStore.sqlite"));
}

} // namespace

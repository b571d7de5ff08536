// A win's progress written by a process killed at each statement it sends to the store: the
// store afterwards holds the old progress or all of the new, never part of it.

#include "stage/ScratchDirectory.h"

#include "engine/base/DebugLog.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "screens/Progress.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The four stored values a win can touch, taken as one snapshot. The defaulted comparison covers
// all of them, so a half-written win equals neither the old state nor the new.
struct LevelProgress {
    int stars = 0;
    bool twoStarFlag = false;
    bool threeStarFlag = false;
    bool nextUnlocked = false;
    bool operator==(const LevelProgress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LevelProgress& p) {
    return out << "{stars " << p.stars << ", two " << p.twoStarFlag << ", three " << p.threeStarFlag
               << ", next " << p.nextUnlocked << "}";
}

// Opens the file afresh after the child has ended, so it sees what a restarted game would. The
// unlock is stored under the following level's number.
LevelProgress readProgress(const std::filesystem::path& file, int level) {
    engine::DebugLog log;
    log.setEchoToStderr(false);
    const engine::KeyValueStore store(file, log);
    return {store.getIntegerForKey(Progress::LevelStarsKey(level)),
            store.getBoolForKey(Progress::TwoStarFlagKey(level)),
            store.getBoolForKey(Progress::ThreeStarFlagKey(level)),
            store.getBoolForKey(Progress::UnlockLevelKey(level + 1))};
}

// The process ends by SIGKILL as SQLite starts the statement numbered `killAt` (from 1).
[[noreturn]] void winUntilKilled(const std::filesystem::path& file, int level, unsigned stars,
                                 int killAt) {
    engine::Director* director = engine::Director::getInstance();
    director->getLog().setEchoToStderr(false);
    director->setKeyValueStore(std::make_unique<engine::KeyValueStore>(file, director->getLog()));
    // The trace callback is a plain function pointer and cannot capture, so the counters are
    // static. Each forked child starts with its own count of 0.
    static int statements = 0;
    static int limit = 0;
    limit = killAt;
    // Installed after the store is open, so statements sent while opening are not counted. With
    // killAt 1 the process dies before the win's first statement has run.
    sqlite3_trace_v2(
        director->getKeyValueStore().database(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void*, void*) {
            if (++statements == limit) {
                ::kill(::getpid(), SIGKILL);
            }
            return 0;
        },
        nullptr);
    Progress::RecordWin(level, stars);
    // Leaves without running the exit handlers or flushing the output buffers copied from the test
    // process.
    _exit(0);
}

// Kills a win at every statement it sends, then lets one run to its end; true once a run ended
// by itself.
bool killedAt(const std::filesystem::path& file, int level, unsigned stars, int killAt) {
    // SIGKILL must end only the child; the child never returns from the call below.
    const pid_t child = fork();
    if (child == 0) {
        winUntilKilled(file, level, stars, killAt);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // True only for a death by SIGKILL. A child that ran to its end gives false, which stops the
    // caller's loop.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct Win {
    const char* name;
    LevelProgress before; // as stored before the win
    unsigned stars;
    LevelProgress after;
};

void PrintTo(const Win& win, std::ostream* out) {
    *out << win.name;
}

class WinKilled : public ::testing::TestWithParam<Win> {};

TEST_P(WinKilled, LeavesTheOldProgressOrAllOfTheNew) {
    const Win& win = GetParam();
    const int level = 12;
    int kills = 0;
    // If a win sends n statements, runs 1 to n are killed and run n + 1 finishes. Each run gets a
    // new directory, so each starts from the same old progress.
    for (int killAt = 1;; ++killAt) {
        ScratchDirectory scratch;
        const auto file = scratch / "kickbounce.sqlite";
        {
            // The block closes this store before the fork, since an SQLite connection must not be
            // carried into a child process.
            engine::DebugLog log;
            log.setEchoToStderr(false);
            engine::KeyValueStore store(file, log);
            store.setIntegerForKey(Progress::LevelStarsKey(level), win.before.stars);
            store.setBoolForKey(Progress::TwoStarFlagKey(level), win.before.twoStarFlag);
            store.setBoolForKey(Progress::ThreeStarFlagKey(level), win.before.threeStarFlag);
            store.setBoolForKey(Progress::UnlockLevelKey(level + 1), win.before.nextUnlocked);
        }
        const bool killed = killedAt(file, level, win.stars, killAt);
        const LevelProgress found = readProgress(file, level);
        if (!killed) {
            EXPECT_EQ(found, win.after) << "the whole win";
            break;
        }
        ++kills;
        // A kill before the commit leaves the old progress, one after it the new; both are whole.
        EXPECT_TRUE(found == win.before || found == win.after)
            << "killed at statement " << killAt << ": " << found;
        ASSERT_LT(killAt, 100) << "the win never ends";
    }
    // Without this, a trace that never fired would let the test pass on its first run with nothing
    // killed.
    EXPECT_GE(kills, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, WinKilled,
    ::testing::Values(Win{"FirstWinWithThreeStars", {}, 3, {3, false, true, true}},
                      Win{"TwoStarsAfterOne", {1, false, false, true}, 2, {2, true, false, true}},
                      Win{"OneStarFirst", {}, 1, {1, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

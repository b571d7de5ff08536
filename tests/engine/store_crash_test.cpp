#include "stage/ScratchDirectory.h"
#include "tests/common/StoreFixture.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using engine::DebugLog;
using engine::KeyValueStore;

namespace {

std::string stepKey(int step) {
    return "step" + std::to_string(step);
}

// The child writes without end and reports each write through the pipe once the set call has
// returned; it never flushes. It only stops when killed.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int reportFd) {
    DebugLog log;
    log.setEchoToStderr(false);
    KeyValueStore store(file, log);
    for (int step = 0;; ++step) {
        store.setIntegerForKey(stepKey(step), step);
        store.setIntegerForKey("last", step);
        // An int is far below PIPE_BUF, so it enters the pipe whole.
        if (write(reportFd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) {
            _exit(1);
        }
    }
}

TEST(StoreCrash, EveryWriteReportedBeforeASigkillReadsBack) {
    ScratchDirectory scratch;
    const auto file = scratch / "progress.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(file, fds[1]);
    }
    // While the parent held a write end, the draining loop after the kill would never see end of
    // file.
    close(fds[1]);

    std::vector<int> reported;
    int step = 0;
    while (reported.size() < 150 && read(fds[0], &step, sizeof step) == sizeof step) {
        reported.push_back(step);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own";
    // Reports already in the pipe were made before the kill too.
    while (read(fds[0], &step, sizeof step) == sizeof step) {
        reported.push_back(step);
    }
    close(fds[0]);
    ASSERT_GE(reported.size(), 150u);

    DebugLog log;
    log.setEchoToStderr(false);
    const KeyValueStore store(file, log);
    EXPECT_FALSE(store.isInMemory());
    EXPECT_TRUE(log.lines().empty());
    for (const int done : reported) {
        ASSERT_EQ(store.getIntegerForKey(stepKey(done)), done);
    }
    // The child may have written further steps that it had no time to report, so the value can be
    // ahead of the last report.
    EXPECT_GE(store.getIntegerForKey("last"), reported.back());
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + " ";
    }
    return text;
}

std::string pragmaOf(sqlite3* db, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
}

// A power cut takes whatever is only in the system's cache. Once a commit returns, nothing the
// store wrote is: not the commit, not the file a first launch made it in.
TEST(StoreCrash, EveryCommitIsOnTheDiskWhenItReturnsFromTheStoresFirstOn) {
    ScratchDirectory scratch;
    const auto file = scratch / "progress.sqlite";
    storetest::FullDiskLayer disk;
    DebugLog log;
    log.setEchoToStderr(false);
    for (int launch = 0; launch < 2; ++launch) {
        KeyValueStore store(file, log);
        ASSERT_FALSE(store.isInMemory());
        EXPECT_EQ(pragmaOf(store.database(), "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(pragmaOf(store.database(), "PRAGMA synchronous"), "2") << "FULL";
        EXPECT_EQ(joined(disk.unflushedFiles()), "") << "launch " << launch << ", opened";

        store.setIntegerForKey("LevelNo" + std::to_string(launch), 3);
        EXPECT_EQ(joined(disk.unflushedFiles()), "") << "launch " << launch << ", one write";
        KeyValueStore::Batch win;
        win.setIntegerForKey("ThreeStarLevelNo1", 1);
        win.setBoolForKey("UnlockLevel2", true);
        store.commit(win);
        EXPECT_EQ(joined(disk.unflushedFiles()), "") << "launch " << launch << ", a batch";
        store.commit([](const KeyValueStore::Values& current, KeyValueStore::Batch& writes) {
            writes.setIntegerForKey("TotaleCoins", current.getIntegerForKey("TotaleCoins") + 1);
        });
        EXPECT_EQ(joined(disk.unflushedFiles()), "") << "launch " << launch << ", a decision";
    }
    // Beside the store, only its own companions: nothing it was made under is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "progress.sqlite" || name == "progress.sqlite-wal" ||
                    name == "progress.sqlite-shm")
            << name;
    }
    DebugLog reading;
    reading.setEchoToStderr(false);
    const KeyValueStore store(file, reading);
    EXPECT_EQ(store.getIntegerForKey("TotaleCoins"), 2);
    EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 3);
    EXPECT_TRUE(reading.lines().empty());
}

} // namespace

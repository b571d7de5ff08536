#include "stage/ScratchDirectory.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <csignal>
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
    EXPECT_GE(store.getIntegerForKey("last"), reported.back());
}

} // namespace

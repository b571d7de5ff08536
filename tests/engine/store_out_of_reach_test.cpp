#include "stage/ScratchDirectory.h"
#include "tests/common/StoreFixture.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using engine::DebugLog;
using engine::KeyValueStore;
using storetest::countLines;
using storetest::OtherConnection;
namespace fs = std::filesystem;

namespace {

bool anyAsideFile(const fs::path& directory) {
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

class StoreOutOfReach : public ::testing::Test {
protected:
    StoreOutOfReach() { log.setEchoToStderr(false); }

    // A store with some progress in it, closed.
    void saveProgress() {
        // A log of its own keeps this store's lines out of the counts the tests take from the
        // fixture's log.
        DebugLog quiet;
        quiet.setEchoToStderr(false);
        KeyValueStore store(file, quiet);
        store.setIntegerForKey("LevelNo1", 3);
        store.setBoolForKey("UnlockLevel2", true);
    }

    // Has to be declared before file, whose initialiser uses it.
    ScratchDirectory scratch;
    fs::path file = scratch / "kickbounce.sqlite";
    DebugLog log;
};

TEST_F(StoreOutOfReach, CompanionFilesThatCannotBeOpenedLeaveTheStoreInPlaceAndItsProgressShown) {
    saveProgress();
    for (const char* suffix : {"-wal", "-shm"}) {
        // A directory at the name SQLite uses for its write-ahead log or shared memory cannot be
        // opened as that file, while the database file itself stays intact. Removing a name that
        // does not exist is not an error.
        fs::remove(file.string() + suffix);
        fs::create_directory(file.string() + suffix);
    }
    {
        KeyValueStore store(file, log);
        EXPECT_TRUE(store.isInMemory());
        EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 3);
        EXPECT_TRUE(store.getBoolForKey("UnlockLevel2"));
        // Writing must go on working for the life of this store, even though it has said that
        // nothing will be saved.
        store.setIntegerForKey("LevelNo2", 1);
        EXPECT_EQ(store.getIntegerForKey("LevelNo2"), 1);
    }
    EXPECT_FALSE(anyAsideFile(scratch.path()));
    EXPECT_EQ(countLines(log, "progress will not be saved"), 1);

    // Once the place is sound again, the progress is where it was.
    for (const char* suffix : {"-wal", "-shm"}) {
        // Works on a directory only while it is empty, as these are.
        fs::remove(file.string() + suffix);
    }
    DebugLog quiet;
    quiet.setEchoToStderr(false);
    const KeyValueStore reopened(file, quiet);
    EXPECT_FALSE(reopened.isInMemory());
    EXPECT_EQ(reopened.getIntegerForKey("LevelNo1"), 3);
}

// Root writes into read-only directories, so as root the store is opened by a child that has
// become an ordinary user; the child's status says what it found.
TEST_F(StoreOutOfReach, AReadOnlyDirectoryShowsTheSavedProgress) {
    saveProgress();
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            for (const auto& entry : fs::directory_iterator(scratch.path())) {
                if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) {
                    _exit(10);
                }
            }
            // The group has to change before the user, because after setuid the process may no
            // longer do so. The directory changes owner as well, so that the new user may set its
            // permissions and is bound by the owner bits.
            if (::chown(scratch.path().c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 ||
                ::setuid(kNobody) != 0) {
                _exit(10);
            }
        }
        // Without the write bit no file can be created, renamed or removed in the directory,
        // though those in it can still be reached.
        fs::permissions(scratch.path(), fs::perms::owner_read | fs::perms::owner_exec);
        DebugLog childLog;
        childLog.setEchoToStderr(false);
        const KeyValueStore store(file, childLog);
        // Each failed check sets a bit of its own, so that one exit status can carry several: a
        // wrong level value and a missing unlock give 2 | 4 = 6. Expectations failing in the child
        // would not be seen by the parent's test run.
        int found = 0;
        found |= store.isInMemory() ? 0 : 1;
        found |= store.getIntegerForKey("LevelNo1") == 3 ? 0 : 2;
        found |= store.getBoolForKey("UnlockLevel2") ? 0 : 4;
        found |= countLines(childLog, "progress will not be saved") == 1 ? 0 : 8;
        // Leaves without running destructors, so the child does not tear down the fixture it
        // inherited through the fork.
        _exit(found);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Comes before the checks of the status, which can return early and would leave the directory
    // read-only.
    fs::permissions(scratch.path(), fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    const int found = WEXITSTATUS(status);
    ASSERT_NE(found, 10) << "could not become an ordinary user";
    EXPECT_EQ(found & 1, 0) << "not read into memory";
    EXPECT_EQ(found & 2, 0) << "the star count is not shown";
    EXPECT_EQ(found & 4, 0) << "the unlock is not shown";
    EXPECT_EQ(found & 8, 0) << "no single line saying progress will not be saved";
    EXPECT_FALSE(anyAsideFile(scratch.path()));
}

// A schema of another version, whose key column allows NULL.
TEST_F(StoreOutOfReach, RowsTheStoreCannotHaveWrittenAreSkippedAndLoggedOnce) {
    {
        OtherConnection other(file);
        // Only one of the three rows is usable: the others have a NULL key and the type name
        // decimal, which the store does not accept. SQLite lets NULL into a TEXT primary key
        // unless NOT NULL is declared.
        ASSERT_EQ(other.run("CREATE TABLE key_values (key TEXT PRIMARY KEY, type TEXT NOT NULL, "
                            "value NOT NULL);"
                            "INSERT INTO key_values VALUES (NULL, 'int', 7);"
                            "INSERT INTO key_values VALUES ('LevelNo1', 'int', 2);"
                            "INSERT INTO key_values VALUES ('LevelNo2', 'decimal', 2);"),
                  SQLITE_OK);
    }
    KeyValueStore store(file, log);
    EXPECT_FALSE(store.isInMemory());
    // Two rounds show that the rows are skipped on each reading while the log gets a single line,
    // which covers both bad rows.
    for (int round = 0; round < 2; ++round) {
        const auto entries = store.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].key, "LevelNo1");
    }
    EXPECT_EQ(store.getIntegerForKey("LevelNo2"), 0);
    EXPECT_EQ(countLines(log, "skipped a row"), 1);
    EXPECT_FALSE(anyAsideFile(scratch.path()));
}

TEST_F(StoreOutOfReach, ATableWithoutAUniqueKeyIsReadNotMovedAside) {
    {
        OtherConnection other(file);
        // Nothing here stops a key from occurring twice. The store is expected to read such a
        // table into memory and leave the file in place, dropping the row of NULLs, so one entry
        // remains.
        ASSERT_EQ(other.run("CREATE TABLE key_values (key TEXT, type TEXT, value);"
                            "INSERT INTO key_values VALUES (NULL, NULL, NULL);"
                            "INSERT INTO key_values VALUES ('LevelNo1', 'int', 2);"),
                  SQLITE_OK);
    }
    {
        KeyValueStore store(file, log);
        EXPECT_TRUE(store.isInMemory());
        EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 2);
        EXPECT_EQ(store.entries().size(), 1u);
    }
    EXPECT_FALSE(anyAsideFile(scratch.path()));
}

TEST_F(StoreOutOfReach, ALockedStoreKeepsWritesInMemoryAndSavesThemOnceTheLockGoes) {
    saveProgress();
    KeyValueStore store(file, log);
    ASSERT_FALSE(store.isInMemory());
    auto other = std::make_unique<OtherConnection>(file);
    // BEGIN IMMEDIATE takes the write lock at once, and the transaction stays open after run
    // returns. The row it inserts vanishes with the ROLLBACK below.
    ASSERT_EQ(other->run("BEGIN IMMEDIATE; INSERT INTO key_values VALUES ('x', 'int', 1);"),
              SQLITE_OK);

    // Forty writes against the lock: a wait of its own for each would take far longer.
    const auto start = std::chrono::steady_clock::now();
    for (int level = 2; level <= 41; ++level) {
        store.setIntegerForKey("LevelNo" + std::to_string(level), 2);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // One second for forty writes allows 25 ms each on average.
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    EXPECT_TRUE(store.hasUnsavedWrites());
    // This value exists only among the waiting writes, while LevelNo1 below was in the file before
    // the lock; reads have to cover both.
    EXPECT_EQ(store.getIntegerForKey("LevelNo41"), 2);
    EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 3);
    EXPECT_EQ(countLines(log, "progress is not being saved"), 1);

    ASSERT_EQ(other->run("ROLLBACK"), SQLITE_OK);
    other.reset();
    // The lock must be gone by now, since this call is expected to bring the waiting writes into
    // the file.
    store.flush();
    EXPECT_FALSE(store.hasUnsavedWrites());
    EXPECT_EQ(countLines(log, "progress is saved"), 1);
    // No flush follows, so this write has to reach the file by itself now that saving works again.
    store.setBoolForKey("UnlockLevel3", true);

    DebugLog quiet;
    quiet.setEchoToStderr(false);
    // The first store is still open, so this second connection sees only what has been committed.
    const KeyValueStore reopened(file, quiet);
    EXPECT_EQ(reopened.getIntegerForKey("LevelNo2"), 2);
    EXPECT_EQ(reopened.getIntegerForKey("LevelNo41"), 2);
    EXPECT_TRUE(reopened.getBoolForKey("UnlockLevel3"));
}

TEST_F(StoreOutOfReach, ABatchIsCommittedWhole) {
    KeyValueStore store(file, log);
    // Built without reference to a store, so its values reach one only through commit.
    KeyValueStore::Batch win;
    win.setBoolForKey("ThreeStarLevelNo4", true);
    win.setIntegerForKey("LevelNo4", 3);
    win.setBoolForKey("UnlockLevel5", true);
    // The NaN is dropped on its own and logged; the other three values are still saved, hence
    // three entries below and not four.
    win.setFloatForKey("bad", std::nanf(""));
    store.commit(win);

    DebugLog quiet;
    quiet.setEchoToStderr(false);
    const KeyValueStore reopened(file, quiet);
    EXPECT_TRUE(reopened.getBoolForKey("ThreeStarLevelNo4"));
    EXPECT_EQ(reopened.getIntegerForKey("LevelNo4"), 3);
    EXPECT_TRUE(reopened.getBoolForKey("UnlockLevel5"));
    EXPECT_EQ(reopened.entries().size(), 3u);
    EXPECT_EQ(countLines(log, "NaN"), 1);
}

} // namespace

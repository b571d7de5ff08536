// Writes the file cannot take when they are made: another process holding the store, a full
// disk, a path SQLite cannot open. Nothing written is lost while the store lives, and whoever
// owns the store hears once that progress is not being saved.

#include "stage/ScratchDirectory.h"
#include "tests/common/StoreFixture.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using engine::DebugLog;
using engine::KeyValueStore;
using storetest::countLines;
using storetest::OtherConnection;
using ::testing::HasSubstr;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class StoreHeldBack : public ::testing::Test {
protected:
    StoreHeldBack() {
        log.setEchoToStderr(false);
        quiet.setEchoToStderr(false);
    }

    void saveProgress() {
        KeyValueStore store(file, quiet);
        store.setIntegerForKey("LevelNo1", 3);
    }

    // What another process finds in the file once this one is done.
    int storedInteger(const std::string& key) {
        const KeyValueStore reopened(file, quiet);
        return reopened.getIntegerForKey(key);
    }

    // Another process's connection, closed `after` from now on a thread of its own.
    void holdEverythingFor(std::chrono::milliseconds after) {
        auto other = std::make_shared<OtherConnection>(file);
        ASSERT_EQ(other->holdEverything(), SQLITE_OK);
        releaser = std::thread([other, after]() mutable {
            std::this_thread::sleep_for(after);
            other.reset();
        });
    }

    ~StoreHeldBack() override {
        if (releaser.joinable()) {
            releaser.join();
        }
    }

    ScratchDirectory scratch;
    fs::path file = scratch / "kickbounce.sqlite";
    DebugLog log;
    DebugLog quiet;
    std::thread releaser;
};

// Another game closing the same store holds it for a moment; this one waits for it instead of
// keeping its whole run in memory.
TEST_F(StoreHeldBack, ALockHeldForASecondWhileTheStoreOpensIsWaitedFor) {
    saveProgress();
    holdEverythingFor(1000ms);
    {
        KeyValueStore store(file, log);
        EXPECT_FALSE(store.isInMemory());
        EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 3);
        store.setIntegerForKey("LevelNo2", 2);
        EXPECT_FALSE(store.hasUnsavedWrites());
    }
    EXPECT_EQ(storedInteger("LevelNo2"), 2);
    EXPECT_EQ(countLines(log, "not be saved"), 0);
}

TEST_F(StoreHeldBack, ALockHeldLongerThanTheOpeningWaitIsCaughtUpWithByALaterWrite) {
    saveProgress();
    auto other = std::make_unique<OtherConnection>(file);
    ASSERT_EQ(other->holdEverything(), SQLITE_OK);
    KeyValueStore::Waits waits;
    waits.open = 50ms;
    std::vector<std::string> told;
    {
        KeyValueStore store(file, log, waits);
        store.setSaveProblemHandler([&](const std::string& reason) { told.push_back(reason); });
        EXPECT_TRUE(store.isInMemory());
        EXPECT_TRUE(store.unusableReason().empty()) << "a lock passes";
        EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 3) << "the saved progress is shown";
        store.setIntegerForKey("LevelNo2", 2);
        EXPECT_TRUE(store.hasUnsavedWrites());
        EXPECT_EQ(store.getIntegerForKey("LevelNo2"), 2);

        other.reset();
        store.setIntegerForKey("LevelNo3", 1);
        EXPECT_FALSE(store.isInMemory());
        EXPECT_FALSE(store.hasUnsavedWrites());
        EXPECT_EQ(store.saveProblem(), "");
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], HasSubstr("locked"));
    EXPECT_EQ(storedInteger("LevelNo1"), 3);
    EXPECT_EQ(storedInteger("LevelNo2"), 2);
    EXPECT_EQ(storedInteger("LevelNo3"), 1);
}

TEST_F(StoreHeldBack, WritesALockHeldBackAreWrittenWhenTheStoreClosesAfterTheLockGoes) {
    saveProgress();
    {
        KeyValueStore store(file, log);
        auto other = std::make_shared<OtherConnection>(file);
        ASSERT_EQ(other->run("BEGIN IMMEDIATE; INSERT INTO key_values VALUES ('x', 'int', 1);"),
                  SQLITE_OK);
        store.setIntegerForKey("LevelNo2", 2);
        ASSERT_TRUE(store.hasUnsavedWrites());
        // The other process lets go while this one is closing.
        releaser = std::thread([other]() mutable {
            std::this_thread::sleep_for(300ms);
            other->run("ROLLBACK");
            other.reset();
        });
    }
    EXPECT_EQ(storedInteger("LevelNo2"), 2);
    EXPECT_EQ(countLines(log, "are lost"), 0);
}

TEST_F(StoreHeldBack, WhatIsStillHeldBackWhenTheLastWaitEndsIsLoggedAsLost) {
    saveProgress();
    KeyValueStore::Waits waits;
    waits.finish = 20ms;
    OtherConnection other(file);
    ASSERT_EQ(other.run("BEGIN IMMEDIATE; INSERT INTO key_values VALUES ('x', 'int', 1);"),
              SQLITE_OK);
    {
        KeyValueStore store(file, log, waits);
        store.setIntegerForKey("LevelNo2", 2);
        EXPECT_FALSE(store.finishWrites());
        EXPECT_EQ(store.unsavedKeys(), std::vector<std::string>{"LevelNo2"});
    }
    EXPECT_EQ(countLines(log, "1 values could not be saved (database is locked) and are lost"), 1);
}

// A decision held back is made again from what the file holds when it is finally written,
// not from what it held when the write was made.
TEST_F(StoreHeldBack, AHeldBackDecisionIsMadeFromTheValuesStoredWhenItIsWritten) {
    KeyValueStore store(file, log);
    auto other = std::make_unique<OtherConnection>(file);
    ASSERT_EQ(other->run("BEGIN IMMEDIATE"), SQLITE_OK);
    int runs = 0;
    store.commit([&runs](const KeyValueStore::Values& current, KeyValueStore::Batch& writes) {
        ++runs;
        if (!current.getBoolForKey("best")) {
            writes.setIntegerForKey("count", 2);
        }
        writes.setBoolForKey("two", true);
    });
    EXPECT_EQ(store.getIntegerForKey("count"), 2) << "read back from memory meanwhile";

    ASSERT_EQ(other->run("INSERT INTO key_values VALUES ('best', 'bool', 1), ('count', 'int', 3);"
                         "COMMIT;"),
              SQLITE_OK);
    other.reset();
    store.flush();
    EXPECT_FALSE(store.hasUnsavedWrites());
    EXPECT_GE(runs, 2);
    EXPECT_EQ(store.getIntegerForKey("count"), 3);
    EXPECT_TRUE(store.getBoolForKey("two"));
}

TEST_F(StoreHeldBack, AFullDiskHoldsWritesBackSaysSoOnceAndTheNextWriteCatchesUp) {
    storetest::FullDiskLayer disk;
    saveProgress();
    std::vector<std::string> told;
    {
        KeyValueStore store(file, log);
        store.setSaveProblemHandler([&](const std::string& reason) { told.push_back(reason); });
        disk.setFull(true);
        for (int level = 2; level <= 11; ++level) {
            store.setIntegerForKey("LevelNo" + std::to_string(level), 2);
        }
        EXPECT_TRUE(store.hasUnsavedWrites());
        EXPECT_EQ(store.unsavedKeys().size(), 10u);
        EXPECT_THAT(store.saveProblem(), HasSubstr("full"));
        EXPECT_EQ(store.getIntegerForKey("LevelNo11"), 2);
        EXPECT_EQ(countLines(log, "progress is not being saved"), 1);

        disk.setFull(false);
        store.setBoolForKey("UnlockLevel12", true);
        EXPECT_FALSE(store.hasUnsavedWrites());
        EXPECT_EQ(store.saveProblem(), "");
        EXPECT_EQ(countLines(log, "progress is saved"), 1);
    }
    ASSERT_EQ(told.size(), 1u) << "told once";
    EXPECT_THAT(told[0], HasSubstr("full"));
    for (int level = 2; level <= 11; ++level) {
        EXPECT_EQ(storedInteger("LevelNo" + std::to_string(level)), 2) << level;
    }
}

TEST_F(StoreHeldBack, AHandlerSetAfterTheFirstHeldBackWriteIsToldAtOnce) {
    storetest::FullDiskLayer disk;
    KeyValueStore store(file, log);
    disk.setFull(true);
    store.setIntegerForKey("LevelNo2", 2);
    int told = 0;
    store.setSaveProblemHandler([&](const std::string&) { ++told; });
    EXPECT_EQ(told, 1);
    store.setIntegerForKey("LevelNo3", 2);
    EXPECT_EQ(told, 1);
    disk.setFull(false);
}

// Every place the store can neither write nor read gives a reason, so that the game can refuse
// to start there rather than play a run that saves nothing; a place it can read, or one that
// is only locked for now, is not refused.
TEST_F(StoreHeldBack, APlaceTheStoreCanNeverUseSaysWhy) {
    std::string tooLong = scratch.path().string();
    while (tooLong.size() < 600) {
        tooLong += "/" + std::string(100, 'd');
    }
    writeFile(scratch / "blocker", "a plain file where a directory should be");
    fs::create_directories(scratch / "folder.sqlite");
    const struct {
        const char* name;
        fs::path file;
        const char* says;
    } cases[] = {
        {"longer than SQLite opens", fs::path(tooLong) / "kickbounce.sqlite",
         "bytes long, longer than the"},
        {"below a plain file", scratch / "blocker" / "kickbounce.sqlite", "unable to open"},
        {"a directory in its place", scratch / "folder.sqlite", "unable to open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyValueStore store(c.file, log);
        EXPECT_THAT(store.unusableReason(), HasSubstr(c.says));
        EXPECT_TRUE(store.isInMemory());
        store.setIntegerForKey("LevelNo1", 1);
        EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 1) << "the run still plays";
    }
    saveProgress();
    EXPECT_EQ(KeyValueStore(file, quiet).unusableReason(), "");
}

// A store file whose path is exactly `length` bytes long, in directories no longer than a
// file name may be.
fs::path storePathOfLength(const fs::path& base, std::size_t length) {
    const std::string name = "kickbounce.sqlite";
    std::string directory = base.string();
    while (directory.size() + 1 + name.size() < length) {
        const std::size_t room = length - directory.size() - 1 - name.size() - 1;
        // A component of one byte is always left possible, so the length is met exactly.
        const std::size_t part = room > 201 ? 200 : room;
        directory += "/" + std::string(part, 'd');
    }
    return fs::path(directory) / name;
}

// Right at the longest path SQLite opens the store saves; one byte longer it is refused,
// rather than opened for a run that saves nothing.
TEST_F(StoreHeldBack, TheLongestPathSqliteOpensSavesAndOneByteMoreIsRefused) {
    const std::size_t longest =
        static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - std::strlen("-journal");
    for (const std::size_t length : {longest, longest + 1}) {
        SCOPED_TRACE(length);
        const fs::path path = storePathOfLength(scratch.path(), length);
        ASSERT_EQ(path.string().size(), length);
        {
            KeyValueStore store(path, log);
            store.setIntegerForKey("LevelNo1", 3);
            EXPECT_EQ(store.unusableReason().empty(), length == longest) << store.unusableReason();
            EXPECT_EQ(store.hasUnsavedWrites(), length > longest);
        }
        EXPECT_EQ(KeyValueStore(path, quiet).getIntegerForKey("LevelNo1"),
                  length == longest ? 3 : 0);
    }
}

} // namespace

#include "stage/ScratchDirectory.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

using engine::DebugLog;
using engine::KeyValueStore;

namespace {

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { log.setEchoToStderr(false); }

    void open() { store.emplace(scratch / "progress.sqlite", log); }
    // The old store is destroyed before the new one is constructed on the same path, so what the
    // new one reads has come from the file.
    void reopen() {
        store.reset();
        open();
    }

    ScratchDirectory scratch;
    DebugLog log;
    // Last, so it closes while the log it writes to is still there.
    std::optional<KeyValueStore> store;
};

TEST_F(StoreTest, KeysNeverWrittenReadFalseAndZero) {
    open();
    EXPECT_FALSE(store->getBoolForKey("IasAppLoadeFirstTime"));
    EXPECT_EQ(store->getIntegerForKey("UnlockLevel1"), 0);
    EXPECT_EQ(store->getFloatForKey("ScaleRatio"), 0.0f);
    // The reads above must not have created rows for the keys they missed.
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->isInMemory());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, ValuesSurviveClosingAndReopeningWithTheirTypes) {
    open();
    store->setBoolForKey("IasAppLoadeFirstTime", true);
    store->setIntegerForKey("TotaleCoins", 0);
    store->setIntegerForKey("LevelNo7", 3);
    store->setFloatForKey("ScaleRatio", 1.0f);
    store->setIntegerForKey("LevelNo7", 2); // overwritten in place
    store->setFloatForKey("help1", 0.125f); // and retyped
    store->setBoolForKey("help1", true);
    reopen();

    EXPECT_TRUE(store->getBoolForKey("IasAppLoadeFirstTime"));
    EXPECT_EQ(store->getIntegerForKey("LevelNo7"), 2);
    EXPECT_EQ(store->getFloatForKey("ScaleRatio"), 1.0f);
    EXPECT_TRUE(store->getBoolForKey("help1"));

    const auto entries = store->entries();
    // Seven set calls leave five entries, because LevelNo7 and help1 were each written twice.
    ASSERT_EQ(entries.size(), 5u);
    // The entries come sorted by key in byte order, in which capitals precede small letters, so
    // help1 follows TotaleCoins.
    const std::string expectedKeys[] = {"IasAppLoadeFirstTime", "LevelNo7", "ScaleRatio",
                                        "TotaleCoins", "help1"};
    const KeyValueStore::ValueType expectedTypes[] = {
        KeyValueStore::ValueType::Bool, KeyValueStore::ValueType::Integer,
        KeyValueStore::ValueType::Float, KeyValueStore::ValueType::Integer,
        KeyValueStore::ValueType::Bool};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expectedKeys[i]);
        EXPECT_EQ(entries[i].type, expectedTypes[i]) << entries[i].key;
    }
    // std::get throws if the variant holds another type, so these lines check the type held as
    // well as the value.
    EXPECT_EQ(std::get<int>(entries[1].value), 2);
    EXPECT_EQ(std::get<float>(entries[2].value), 1.0f);
}

TEST_F(StoreTest, ReadingAsAnotherTypeGivesTheNaturalConversion) {
    open();
    store->setFloatForKey("f+", 2.75f);
    store->setFloatForKey("f-", -2.75f);
    store->setFloatForKey("fhuge", 3e10f);
    store->setFloatForKey("fzero", 0.0f);
    store->setFloatForKey("fsmall", 0.25f);
    store->setIntegerForKey("i7", 7);
    store->setIntegerForKey("imin", std::numeric_limits<int>::min());
    store->setIntegerForKey("izero", 0);
    store->setBoolForKey("btrue", true);

    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        float asFloat;
    };
    // Floats are cut toward zero when read as int: 2.75 gives 2 and -2.75 gives -2. A float beyond
    // the range of int stops at its limit, so 3e10 gives 2147483647. Reading as bool tests the
    // stored value itself and not its integer form: 0.25 is true although it reads as 0.
    const Case cases[] = {
        {"f+", true, 2, 2.75f},
        {"f-", true, -2, -2.75f},
        {"fhuge", true, std::numeric_limits<int>::max(), 3e10f},
        {"fzero", false, 0, 0.0f},
        {"fsmall", true, 0, 0.25f},
        {"i7", true, 7, 7.0f},
        {"imin", true, std::numeric_limits<int>::min(), -2147483648.0f},
        {"izero", false, 0, 0.0f},
        {"btrue", true, 1, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store->getBoolForKey(c.key), c.asBool) << c.key;
        EXPECT_EQ(store->getIntegerForKey(c.key), c.asInt) << c.key;
        // Exact comparison is sound for these values: 2.75, 0.25 and -2147483648 have exact binary
        // forms, and 3e10f is the same literal that was stored.
        EXPECT_EQ(store->getFloatForKey(c.key), c.asFloat) << c.key;
    }
}

TEST_F(StoreTest, NaNIsRefusedAndTheOldValueKept) {
    open();
    store->setFloatForKey("ScaleRatio", 1.0f);
    store->setFloatForKey("ScaleRatio", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->getFloatForKey("ScaleRatio"), 1.0f);
    // The valid write logs nothing, so the one line must be about the refused write, and it has to
    // name the key.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ScaleRatio"), std::string::npos);
}

TEST_F(StoreTest, KeysAreDataNotSql) {
    // Quotes, an SQL fragment, a printf placeholder, non-ASCII text and an embedded NUL would each
    // upset code that pastes keys into a statement or treats them as C strings. The last key needs
    // its length of 10, since otherwise the string would end after nul.
    const std::string keys[] = {"",
                                "it's",
                                "\"quoted\"",
                                "x'); DROP TABLE key_values; --",
                                "UnlockLevel%d",
                                "niveau é ✓",
                                std::string("nul\0inside", 10)};
    open();
    // Each key gets a number of its own, from 1 to 7, so two keys falling together would show as a
    // wrong value.
    int value = 1;
    for (const std::string& key : keys) {
        store->setIntegerForKey(key, value++);
    }
    reopen();
    value = 1;
    for (const std::string& key : keys) {
        EXPECT_EQ(store->getIntegerForKey(key), value++) << key;
    }
    EXPECT_EQ(store->entries().size(), std::size(keys));
    // Would read 7 if the last key had been cut at its NUL byte.
    EXPECT_EQ(store->getIntegerForKey("nul"), 0);
}

TEST_F(StoreTest, OtherTablesShareTheFileThroughTheHandle) {
    open();
    store->setIntegerForKey("UnlockLevel2", 1);
    // Belongs to the store that is open now. After reopen the query has to ask the new store for
    // its handle, as it does below.
    sqlite3* db = store->database();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (board TEXT, score INTEGER)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO scores VALUES ('ldb1', 42)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    reopen();

    int score = 0;
    // A lambda without captures converts to the C callback SQLite expects, so the result travels
    // through the void pointer. With no matching row the callback is not called and score stays 0.
    sqlite3_exec(
        store->database(), "SELECT score FROM scores WHERE board = 'ldb1'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            // Any other value would make sqlite3_exec stop and return SQLITE_ABORT.
            return 0;
        },
        &score, nullptr);
    EXPECT_EQ(score, 42);
    EXPECT_EQ(store->getIntegerForKey("UnlockLevel2"), 1);
    // Rows of the other table must not appear among the store's entries.
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST_F(StoreTest, FlushIsHarmless) {
    open();
    store->setIntegerForKey("TotaleCoins", 5);
    store->flush();
    // The second call has nothing new to write and must be just as quiet.
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("TotaleCoins"), 5);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, AnUnreachablePlaceGivesAWorkingStoreForTheRun) {
    // With a plain file in the place of the parent directory, the store's path can neither exist
    // nor be created.
    writeFile(scratch / "blocker", "a plain file where a directory should be");
    store.emplace(scratch / "blocker" / "progress.sqlite", log);
    EXPECT_TRUE(store->isInMemory());
    store->setIntegerForKey("UnlockLevel2", 1);
    EXPECT_EQ(store->getIntegerForKey("UnlockLevel2"), 1);
    EXPECT_FALSE(log.lines().empty());
    // The store must not have replaced or changed the file that stood in its way.
    EXPECT_EQ(readFile(scratch / "blocker"), "a plain file where a directory should be");
}

// Nothing of it reaches a file: the scratch directory it might have used stays empty.
TEST_F(StoreTest, AStoreInMemoryKeepsItsValuesForItsOwnLifetimeOnly) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    {
        KeyValueStore memory(KeyValueStore::InMemory{}, log);
        EXPECT_TRUE(memory.isInMemory());
        memory.setIntegerForKey("LevelNo7", 3);
        KeyValueStore::Batch batch;
        batch.setBoolForKey("UnlockLevel8", true);
        memory.commit(batch);
        EXPECT_EQ(memory.getIntegerForKey("LevelNo7"), 3);
        EXPECT_TRUE(memory.getBoolForKey("UnlockLevel8"));
        EXPECT_FALSE(memory.hasUnsavedWrites());
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    EXPECT_EQ(KeyValueStore(KeyValueStore::InMemory{}, log).getIntegerForKey("LevelNo7"), 0);
    std::filesystem::current_path(before);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace

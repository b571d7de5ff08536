#include "stage/ScratchDirectory.h"

#include "engine/base/DebugLog.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

using engine::DebugLog;
using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// A linear congruential generator with a fixed seed, so every run yields the same bytes. The state
// is unsigned and wraps on overflow, and the byte comes from bit 16 upward because the low bits of
// such a generator repeat after short periods.
std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345u;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

// A real store, closed, with some of its pages overwritten.
std::string storeWithDamagedPages(const fs::path& file) {
    {
        // The block destroys the store before the file is read back, so the bytes are those of a
        // closed store.
        DebugLog log;
        log.setEchoToStderr(false);
        KeyValueStore store(file, log);
        for (int level = 1; level <= 300; ++level) {
            store.setIntegerForKey("LevelNo" + std::to_string(level), level % 4);
        }
    }
    std::string bytes = readFile(file);
    const std::size_t pageSize = 4096;
    // Overwrites bytes 4096 to 12287, leaving the first 4096, which hold the SQLite header, as
    // they were.
    if (bytes.size() >= 3 * pageSize) {
        std::fill(bytes.begin() + pageSize, bytes.begin() + 3 * pageSize, '\xA5');
    }
    return bytes;
}

std::vector<fs::path> asideFiles(const fs::path& file) {
    // Dots in the file name are escaped to match literally; a backslash has no special meaning in
    // the replacement text. A matching name is kickbounce.sqlite.corrupt-12345678-123456, with or
    // without a further number such as -1.
    const std::regex pattern(
        std::regex_replace(file.filename().string(), std::regex(R"(\.)"), R"(\.)") +
        R"(\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (std::regex_match(entry.path().filename().string(), pattern)) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order.
    std::sort(found.begin(), found.end());
    return found;
}

struct Damage {
    const char* name;
    std::function<std::string(const fs::path&)> make; // returns the bytes left in the file
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class CorruptStore : public ::testing::TestWithParam<Damage> {};

TEST_P(CorruptStore, IsMovedAsideWithItsBytesAndReplacedByAFreshStore) {
    ScratchDirectory scratch;
    const fs::path file = scratch / "kickbounce.sqlite";
    const std::string original = GetParam().make(file);
    // Some cases only return bytes while DamagedPages has already built a store here, so this
    // write gives them all the same start.
    writeFile(file, original);

    DebugLog log;
    log.setEchoToStderr(false);
    {
        KeyValueStore store(file, log);
        EXPECT_FALSE(store.isInMemory());
        EXPECT_EQ(store.getIntegerForKey("LevelNo1"), 0);
        store.setIntegerForKey("UnlockLevel2", 1);
    }

    const auto aside = asideFiles(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), original);
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(aside[0].string()) != std::string::npos;
    })) << "the move is not in the log";

    // The first log already holds the line about the move, so a second one is needed to show that
    // reopening logs nothing.
    DebugLog quiet;
    quiet.setEchoToStderr(false);
    const KeyValueStore reopened(file, quiet);
    EXPECT_EQ(reopened.getIntegerForKey("UnlockLevel2"), 1);
    EXPECT_TRUE(quiet.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, CorruptStore,
    ::testing::Values(Damage{"Garbage", [](const fs::path&) { return garbage(8192); }},
                      Damage{"ShortGarbage", [](const fs::path&) { return std::string("junk"); }},
                      Damage{"HeaderThenGarbage",
                             [](const fs::path&) {
                                 return std::string("SQLite format 3\0", 16) + garbage(8000);
                             }},
                      Damage{"DamagedPages", storeWithDamagedPages}),
    [](const auto& info) { return std::string(info.param.name); });

// Every page of the file whose b-tree page type (the first byte of its header) is `type`.
std::vector<std::size_t> pagesOfType(const std::string& bytes, char type) {
    constexpr std::size_t kPageSize = 4096;
    std::vector<std::size_t> pages;
    for (std::size_t page = 1; (page + 1) * kPageSize <= bytes.size(); ++page) {
        if (bytes[page * kPageSize] == type) {
            pages.push_back(page);
        }
    }
    return pages;
}

// The rows still read by a scan of the table itself; only the index that finds them by key is
// damaged.
TEST(CorruptStoreAgain, ADamagedIndexPageLosesNoValue) {
    ScratchDirectory scratch;
    const fs::path file = scratch / "kickbounce.sqlite";
    {
        DebugLog log;
        log.setEchoToStderr(false);
        KeyValueStore store(file, log);
        KeyValueStore::Batch progress;
        for (int level = 1; level <= 150; ++level) {
            progress.setIntegerForKey("LevelNo" + std::to_string(level), level % 3 + 1);
            progress.setBoolForKey("UnlockLevel" + std::to_string(level), true);
        }
        store.commit(progress);
    }
    std::string bytes = readFile(file);
    constexpr char kIndexLeaf = 0x0A;
    const auto indexLeaves = pagesOfType(bytes, kIndexLeaf);
    ASSERT_FALSE(indexLeaves.empty());
    const std::size_t damaged = indexLeaves.front() * 4096;
    std::fill(bytes.begin() + static_cast<long>(damaged),
              bytes.begin() + static_cast<long>(damaged + 4096), '\xA5');
    writeFile(file, bytes);

    DebugLog log;
    log.setEchoToStderr(false);
    {
        const KeyValueStore store(file, log);
        EXPECT_FALSE(store.isInMemory());
        for (int level = 1; level <= 150; ++level) {
            ASSERT_EQ(store.getIntegerForKey("LevelNo" + std::to_string(level)), level % 3 + 1)
                << level;
            ASSERT_TRUE(store.getBoolForKey("UnlockLevel" + std::to_string(level))) << level;
        }
    }
    const auto aside = asideFiles(file);
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is still kept aside";
    EXPECT_EQ(readFile(aside[0]), bytes);
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("the 300 values that could still be read are kept") != std::string::npos;
    }));
    EXPECT_FALSE(fs::exists(file.string() + ".salvage"));
}

TEST(CorruptStoreAgain, ASecondDamageKeepsBothAsideFiles) {
    ScratchDirectory scratch;
    const fs::path file = scratch / "kickbounce.sqlite";
    DebugLog log;
    log.setEchoToStderr(false);
    for (const char* bytes : {"first damage", "second damage"}) {
        writeFile(file, bytes);
        // Destroyed at the end of each pass, so the second damage overwrites the file of a closed
        // store.
        const KeyValueStore store(file, log);
        EXPECT_FALSE(store.isInMemory());
    }
    const auto aside = asideFiles(file);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {readFile(aside[0]), readFile(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST(CorruptStoreAgain, AnEmptyFileIsAFreshStoreNotADamagedOneAndSaysSo) {
    ScratchDirectory scratch;
    const fs::path file = scratch / "kickbounce.sqlite";
    writeFile(file, "");
    DebugLog log;
    log.setEchoToStderr(false);
    KeyValueStore store(file, log);
    store.setBoolForKey("Firsttimehelp", true);
    EXPECT_TRUE(store.getBoolForKey("Firsttimehelp"));
    EXPECT_TRUE(asideFiles(file).empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("is empty; starting a fresh store"), std::string::npos);
}

} // namespace

#include "platform/host/ResourceUnpacker.h"

#include "platform/host/AesEntryDecryption.h"
#include "platform/host/ResourceCacheRecord.h"

#include "zip_fixture.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <iomanip>
#include <sstream>
#include <thread>

namespace {

using fixture::Kind;
using fixture::ZipEntry;
using platform::ResourceUnpacker;
namespace fs = std::filesystem;

// Every archive here is written with this key; the wrong-key tests change just the one given to
// the unpacker.
const std::string kKey = "k3y0fthirtyeightlowercaselettersand123";

// root/ holds the archive and the cache directory and nothing else, so anything that escapes
// the cache shows up as a stray name in root/.
class ResourceUnpackerTest : public ::testing::Test {
protected:
    fs::path archive() const { return dir_.path() / "kickbounce-resources.zip"; }
    fs::path cache() const { return dir_.path() / "cache"; }
    fs::path marker() const { return cache() / ResourceUnpacker::kMarkerName; }

    // Covers an explicit directory entry, a nested file whose directories have no entry of their
    // own, and an empty file. Index 2 is sounds/btn.mp3, which a later test edits by position, so
    // the order matters.
    static std::vector<ZipEntry> goodEntries() {
        return {{"splash.png", fixture::noise(20000, 1)},
                {"sounds/", "", Kind::Directory},
                {"sounds/btn.mp3", "button"},
                {"fonts/deep/COUTURE-BOLD.TTF", "font"},
                {"empty.txt", ""}};
    }

    // More entries than the machine has cores, of uneven sizes, in a few directories.
    static std::vector<ZipEntry> manyEntries() {
        std::vector<ZipEntry> entries;
        for (int i = 0; i < 48; ++i) {
            const std::string folder = "set" + std::to_string(i % 4) + "/";
            // Sizes follow 100 + (i * 997) % 9000: entry 0 has 100 bytes, entry 10 has 1070. Each
            // entry has its own noise seed, so contents swapped between files would be noticed.
            entries.push_back({folder + "file" + std::to_string(i) + ".bin",
                               fixture::noise(static_cast<std::size_t>(100 + (i * 997) % 9000),
                                              static_cast<unsigned>(i + 10))});
        }
        return entries;
    }

    // Makes a new unpacker for each call, so whatever one run passes to the next goes through the
    // disk. Log lines pile up in log_ until a test clears it.
    bool unpack(const std::string& key) {
        ResourceUnpacker unpacker(archive(), cache(),
                                  [&](const std::string& line) { log_.push_back(line); });
        return unpacker.unpack(key);
    }

    // Names whatever lies beside the archive and the cache directory. It looks at the top level
    // only, which is where an entry climbing one step out of the cache would land.
    std::vector<std::string> strayNamesInRoot() const {
        std::vector<std::string> stray;
        for (const auto& item : fs::directory_iterator(dir_.path())) {
            const auto name = item.path().filename();
            if (name != archive().filename() && name != cache().filename()) {
                stray.push_back(name.string());
            }
        }
        return stray;
    }

    fixture::TempDir dir_;
    std::vector<std::string> log_;
};

TEST_F(ResourceUnpackerTest, UnpacksEveryEntryOnAWorkerAndReportsFromThere) {
    ASSERT_TRUE(fixture::writeArchive(archive(), goodEntries(), kKey));
    ResourceUnpacker unpacker(archive(), cache());

    std::thread::id reportedOn;
    bool outcome = false;
    unpacker.unpackInBackground(kKey, [&](bool success, const std::string&) {
        reportedOn = std::this_thread::get_id();
        outcome = success;
    });
    unpacker.wait();

    EXPECT_TRUE(outcome);
    EXPECT_NE(reportedOn, std::this_thread::get_id());
    EXPECT_FALSE(unpacker.isBusy());
    EXPECT_EQ(fixture::readFile(cache() / "splash.png"), fixture::noise(20000, 1));
    EXPECT_EQ(fixture::readFile(cache() / "sounds/btn.mp3"), "button");
    EXPECT_EQ(fixture::readFile(cache() / "fonts/deep/COUTURE-BOLD.TTF"), "font");
    EXPECT_TRUE(fs::is_regular_file(cache() / "empty.txt"));
    EXPECT_TRUE(fs::exists(marker()));
    // No temporary names left behind.
    EXPECT_EQ(fixture::listTree(cache()),
              (std::vector<std::string>{".resources-complete", "empty.txt", "fonts", "fonts/deep",
                                        "fonts/deep/COUTURE-BOLD.TTF", "sounds", "sounds/btn.mp3",
                                        "splash.png"}));
}

// Compares every file with its entry, then counts the tree: 48 files, 4 directories and the marker
// make 53 names, so a leftover temporary file would break the count.
TEST_F(ResourceUnpackerTest, UnpacksManyEntriesSideBySideAsTheyAre) {
    ASSERT_TRUE(fixture::writeArchive(archive(), manyEntries(), kKey));
    ASSERT_TRUE(unpack(kKey));
    for (const ZipEntry& entry : manyEntries()) {
        EXPECT_EQ(fixture::readFile(cache() / entry.name), entry.content) << entry.name;
    }
    // Nothing but the entries, their directories and the marker.
    EXPECT_EQ(fixture::listTree(cache()).size(), manyEntries().size() + 4 + 1);
}

struct BadArchive {
    const char* label;
    std::vector<ZipEntry> entries;
    std::string key = kKey;
    void (*spoil)(const fs::path& archive) = nullptr;
    // In place of `entries`: an outer archive that is not laid out as the packer lays it out.
    std::vector<fixture::OuterEntry> outer = {};
};

// XOR with a non-zero value is sure to change the byte, and the file keeps its size, so the damage
// does not show in the length.
void flipByteInTheMiddle(const fs::path& archive) {
    std::string bytes = fixture::readFile(archive);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
    fixture::writeFile(archive, bytes);
}

// A zip keeps its central directory at the end, so the first half has lost the list of entries.
void cutInHalf(const fs::path& archive) {
    const std::string bytes = fixture::readFile(archive);
    fixture::writeFile(archive, bytes.substr(0, bytes.size() / 2));
}

void removeIt(const fs::path& archive) {
    fs::remove(archive);
}

TEST_F(ResourceUnpackerTest, RefusesBadArchivesAndLeavesNothingOutsideTheCache) {
    const std::string absolute = (dir_.path() / "absolute.txt").string();
    const std::vector<BadArchive> cases = {
        {"wrong key",
         {{"a.png", fixture::noise(5000, 2)}},
         "wrongkeywrongkeywrongkeywrongkey000000"},
        {"damaged entry data", {{"a.png", fixture::noise(20000, 3)}}, kKey, flipByteInTheMiddle},
        {"damaged entry among many", manyEntries(), kKey, flipByteInTheMiddle},
        {"wrong key for many entries", manyEntries(), "wrongkeywrongkeywrongkeywrongkey000000"},
        {"two entries with one name", {{"a.png", "one"}, {"./a.png", "two"}}},
        {"truncated archive", {{"a.png", fixture::noise(20000, 4)}}, kKey, cutInHalf},
        {"missing archive", {{"a.png", "x"}}, kKey, removeIt},
        {"parent component", {{"ok.png", "fine"}, {"../x", "escaped"}}},
        {"parent component inside", {{"a/../../x", "escaped"}}},
        {"backslash parent", {{"..\\x", "escaped"}}},
        {"absolute path", {{"ok.png", "fine"}, {absolute, "escaped"}}},
        {"symbolic link", {{"ok.png", "fine"}, {"link", "../x", Kind::Symlink}}},
        {"unencrypted archive",
         {},
         kKey,
         nullptr,
         {{platform::resource_archive::kPayloadName,
           fixture::storedArchive({{"plain.png", "not secret"}}), false}}},
        {"an unencrypted entry beside the archive",
         {},
         kKey,
         nullptr,
         {{platform::resource_archive::kPayloadName, fixture::storedArchive({{"a.png", "fine"}})},
          {"plain.png", "not secret", false}}},
        {"an encrypted entry per file",
         {},
         kKey,
         nullptr,
         {{"a.png", fixture::noise(5000, 5)}, {"b.png", fixture::noise(5000, 6)}}},
        {"encrypted, but no archive inside",
         {},
         kKey,
         nullptr,
         {{platform::resource_archive::kPayloadName, fixture::noise(5000, 7)}}},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.label);
        fs::remove_all(cache());
        ASSERT_TRUE(bad.outer.empty() ? fixture::writeArchive(archive(), bad.entries, kKey)
                                      : fixture::writeOuterArchive(archive(), bad.outer, kKey));
        if (bad.spoil != nullptr) {
            bad.spoil(archive());
        }
        ResourceUnpacker unpacker(archive(), cache());
        bool outcome = true;
        std::string reason;
        unpacker.unpackInBackground(bad.key, [&](bool success, const std::string& failure) {
            outcome = success;
            reason = failure;
        });
        unpacker.wait();

        EXPECT_FALSE(outcome);
        EXPECT_NE(reason, "");
        EXPECT_FALSE(fs::exists(marker()));
        EXPECT_EQ(strayNamesInRoot(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(absolute));
        // Unsafe archives are refused before anything is written; a broken one leaves no
        // temporary file.
        for (const auto& name : fixture::listTree(cache())) {
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        }
    }
}

// Two entries of 600 bytes add up to 1200. Both limits are inclusive: 600 and 1200 pass, while 599
// for an entry or 1199 for the total is refused. In the last run a.bin would fit by itself, yet it
// must not be written either.
TEST_F(ResourceUnpackerTest, RefusesEntriesOverTheSizeCaps) {
    ASSERT_TRUE(fixture::writeArchive(
        archive(), {{"a.bin", std::string(600, 'a')}, {"b.bin", std::string(600, 'b')}}, kKey));
    const auto unpackWith = [&](platform::UnpackLimits limits) {
        fs::remove_all(cache());
        return ResourceUnpacker(archive(), cache(), {}, limits).unpack(kKey);
    };
    EXPECT_TRUE(unpackWith({.maxEntrySize = 600, .maxTotalSize = 1200}));
    EXPECT_FALSE(unpackWith({.maxEntrySize = 599, .maxTotalSize = 1200}));
    EXPECT_FALSE(unpackWith({.maxEntrySize = 600, .maxTotalSize = 1199}));
    EXPECT_FALSE(fs::exists(cache() / "a.bin"));
}

TEST_F(ResourceUnpackerTest, RefusesMoreEntriesThanTheCap) {
    std::vector<ZipEntry> many;
    for (int n = 0; n <= 2048; ++n) {
        many.push_back({"f" + std::to_string(n), ""});
    }
    ASSERT_TRUE(fixture::writeArchive(archive(), many, kKey));
    EXPECT_FALSE(unpack(kKey));
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("more entries than the cap"), std::string::npos);
    EXPECT_FALSE(fs::exists(cache() / "f0"));

    ASSERT_TRUE(fixture::writeArchive(archive(), goodEntries(), kKey));
    const auto unpackWith = [&](std::uint64_t maxEntries) {
        fs::remove_all(cache());
        return ResourceUnpacker(archive(), cache(), {}, {.maxEntries = maxEntries}).unpack(kKey);
    };
    EXPECT_TRUE(unpackWith(goodEntries().size()));
    EXPECT_FALSE(unpackWith(goodEntries().size() - 1));
}

// A FIFO would wait for a writer and a device would never end: neither is opened.
TEST_F(ResourceUnpackerTest, ReadsOnlyARegularFileAsTheArchive) {
    const fs::path fifo = dir_.path() / "fifo.zip";
    // Nothing ever opens this FIFO for writing, so an unpacker that opened it in the ordinary
    // blocking way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& notAFile : {fifo, fs::path("/dev/zero"), dir_.path()}) {
        SCOPED_TRACE(notAFile.string());
        // Cleared for each path, so that the count below means exactly one line per refusal.
        log_.clear();
        ResourceUnpacker unpacker(notAFile, cache(),
                                  [&](const std::string& line) { log_.push_back(line); });
        EXPECT_FALSE(unpacker.unpack(kKey));
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find("not a regular file"), std::string::npos);
    }
}

// The cache already holds a link named sounds that leads to another directory. The entry
// sounds/btn.mp3 is harmless by name, so checking names is not enough; the directories on disk
// have to be checked as well.
TEST_F(ResourceUnpackerTest, DoesNotWriteThroughALinkPlantedInTheCache) {
    ASSERT_TRUE(fixture::writeArchive(archive(), {{"sounds/btn.mp3", "button"}}, kKey));
    fs::create_directories(cache());
    fs::create_directories(dir_.path() / "elsewhere");
    fs::create_directory_symlink(dir_.path() / "elsewhere", cache() / "sounds");

    EXPECT_FALSE(unpack(kKey));
    EXPECT_TRUE(fs::is_empty(dir_.path() / "elsewhere"));
}

TEST_F(ResourceUnpackerTest, NeverLogsTheKey) {
    ASSERT_TRUE(fixture::writeArchive(archive(), {{"a.png", "x"}}, kKey));
    const std::string wrongKey = "secretsecretsecretsecretsecretsecret99";
    EXPECT_FALSE(unpack(wrongKey));
    // Without this the loop would pass on an empty log and prove nothing.
    ASSERT_FALSE(log_.empty());
    for (const auto& line : log_) {
        EXPECT_EQ(line.find(wrongKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
}

TEST_F(ResourceUnpackerTest, SecondRunSkipsTheWorkWhenTheMarkerMatches) {
    ASSERT_TRUE(fixture::writeArchive(archive(), goodEntries(), kKey));
    ASSERT_TRUE(unpack(kKey));

    // A run that finds every file as it was unpacked needs no key at all.
    const auto written = fs::last_write_time(cache() / "splash.png");
    EXPECT_TRUE(unpack("not the key"));
    EXPECT_EQ(fs::last_write_time(cache() / "splash.png"), written);
    // One that does not, does; and without it the damage stays refused, not taken for content.
    fixture::writeFile(cache() / "sounds/btn.mp3", "BUTTON");
    EXPECT_FALSE(unpack("not the key"));
    EXPECT_FALSE(unpack("not the key"));
    EXPECT_TRUE(unpack(kKey));
    EXPECT_EQ(fixture::readFile(cache() / "sounds/btn.mp3"), "button");

    // A new build of the archive is unpacked again.
    auto entries = goodEntries();
    entries[2].content = "new button";
    ASSERT_TRUE(fixture::writeArchive(archive(), entries, kKey));
    EXPECT_TRUE(unpack(kKey));
    EXPECT_EQ(fixture::readFile(cache() / "sounds/btn.mp3"), "new button");
}

// What a disk or a careless hand does to a finished cache, each found at the next start and
// undone from the archive.
TEST_F(ResourceUnpackerTest, DamageInTheCacheIsFoundAndRepaired) {
    ASSERT_TRUE(fixture::writeArchive(archive(), goodEntries(), kKey));
    const struct {
        const char* label;
        const char* damaged;
        std::function<void(const fs::path& cache)> damage;
    } cases[] = {
        {"a flipped byte, same size", "splash.png",
         [](const fs::path& cache) {
             std::string bytes = fixture::readFile(cache / "splash.png");
             bytes[7000] = static_cast<char>(bytes[7000] ^ 0x04);
             fixture::writeFile(cache / "splash.png", bytes);
         }},
        {"a directory in place of a file", "sounds/btn.mp3",
         [](const fs::path& cache) {
             fs::remove(cache / "sounds/btn.mp3");
             fs::create_directories(cache / "sounds/btn.mp3/inside");
         }},
        {"a file in place of a directory", "fonts/deep/COUTURE-BOLD.TTF",
         [](const fs::path& cache) {
             fs::remove_all(cache / "fonts/deep");
             fixture::writeFile(cache / "fonts/deep", "not a directory");
         }},
        // Opened without care, a FIFO would hold the start until something wrote to it.
        {"a FIFO in place of a file", "sounds/btn.mp3",
         [](const fs::path& cache) {
             fs::remove(cache / "sounds/btn.mp3");
             ASSERT_EQ(::mkfifo((cache / "sounds/btn.mp3").c_str(), 0600), 0);
         }},
        {"a file cut short", "splash.png",
         [](const fs::path& cache) { fs::resize_file(cache / "splash.png", 100); }},
        {"a file gone", "empty.txt",
         [](const fs::path& cache) { fs::remove(cache / "empty.txt"); }},
        // No record to go by: everything is unpacked again, with nothing to say which file.
        {"a directory in place of the record", nullptr,
         [](const fs::path& cache) {
             fs::remove(cache / ResourceUnpacker::kMarkerName);
             fs::create_directories(cache / ResourceUnpacker::kMarkerName / "inside");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(cache());
        ASSERT_TRUE(unpack(kKey));
        c.damage(cache());
        log_.clear();
        EXPECT_TRUE(unpack(kKey)) << (log_.empty() ? "" : log_.back());
        if (c.damaged == nullptr) {
            EXPECT_EQ(log_, std::vector<std::string>{});
        } else {
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_EQ(log_[0], std::string("resource cache: unpacking again what differs from the "
                                           "archive: ") +
                                   c.damaged);
        }
        EXPECT_EQ(fixture::readFile(cache() / "splash.png"), fixture::noise(20000, 1));
        EXPECT_EQ(fixture::readFile(cache() / "sounds/btn.mp3"), "button");
        EXPECT_TRUE(fs::is_regular_file(cache() / "empty.txt"));
        EXPECT_EQ(fixture::listTree(cache()),
                  (std::vector<std::string>{".resources-complete", "empty.txt", "fonts",
                                            "fonts/deep", "fonts/deep/COUTURE-BOLD.TTF", "sounds",
                                            "sounds/btn.mp3", "splash.png"}));
    }
}

// A marker damaged anywhere is no record at all: the next start unpacks everything again.
TEST(ResourceCacheRecord, AnyFlippedBitInTheMarkerIsFound) {
    const platform::ResourceCacheRecord record{
        "archive size 1234 crc32 0badf00d",
        {{"bg.png", 4096, 0x12345678u}, {"sounds/with space.mp3", 0, 0u}}};
    const std::string text = platform::toMarkerText(record);
    const auto read = platform::parseMarkerText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->archiveFingerprint, record.archiveFingerprint);
    ASSERT_EQ(read->files.size(), 2u);
    EXPECT_EQ(read->files[1].relativePath, "sounds/with space.mp3");
    EXPECT_EQ(read->files[0].size, 4096u);
    EXPECT_EQ(read->files[0].crc32, 0x12345678u);
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = text;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            EXPECT_FALSE(platform::parseMarkerText(damaged)) << "byte " << at << ", bit " << bit;
        }
    }
    EXPECT_FALSE(platform::parseMarkerText(text.substr(0, text.size() - 1)));
    EXPECT_FALSE(platform::parseMarkerText(text + "file 00000000 1 x\n"));
}

std::string hexOf(const std::vector<unsigned char>& bytes) {
    std::ostringstream text;
    for (const unsigned char byte : bytes) {
        text << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
    }
    return text.str();
}

// The derivation the unpacker does itself, to keep the keyed hashes between rounds: RFC 6070's
// vectors, then OpenSSL's own derivation on the archive's sizes and on a password longer than
// the hash's block, which HMAC hashes first.
TEST(ResourceArchiveKeys, DerivedAsPbkdf2WithHmacSha1) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        std::string expected; // empty: whatever OpenSSL derives
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
        {kKey, fixture::noise(16, 7), 1000, 66, ""},
        {std::string(100, 'p') + kKey, fixture::noise(16, 8), 1000, 66, ""},
        {std::string(64, 'q'), "", 3, 41, ""},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> derived(c.length);
        ASSERT_TRUE(platform::derivePbkdf2HmacSha1(c.password, c.salt, c.iterations, derived));
        std::string expected = c.expected;
        if (expected.empty()) {
            std::vector<unsigned char> openssl(c.length);
            ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(c.password.data(), static_cast<int>(c.password.size()),
                                             reinterpret_cast<const unsigned char*>(c.salt.data()),
                                             static_cast<int>(c.salt.size()), c.iterations,
                                             static_cast<int>(openssl.size()), openssl.data()),
                      1);
            expected = hexOf(openssl);
        }
        EXPECT_EQ(hexOf(derived), expected)
            << c.password.size() << "-byte password, " << c.iterations << " rounds";
    }
}

// First launches at once, each in a process of its own, as often as it takes to meet: every
// one must end with the whole cache. Into an empty cache most files go down under their own
// names; over an older build's files every one goes through a temporary file, where two
// launches sharing a temporary name, or clearing away each other's, would meet.
TEST_F(ResourceUnpackerTest, LaunchesUnpackingAtOnceAllSucceed) {
    constexpr int kLaunches = 4;
    auto older = manyEntries();
    for (ZipEntry& entry : older) {
        entry.content += " of an older build";
    }
    const struct {
        const char* label;
        std::vector<ZipEntry> before;
    } cases[] = {{"an empty cache", {}}, {"a cache of an older build", older}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            fs::remove_all(cache());
            if (!c.before.empty()) {
                ASSERT_TRUE(fixture::writeArchive(archive(), c.before, kKey));
                ASSERT_TRUE(unpack(kKey));
            }
            ASSERT_TRUE(fixture::writeArchive(archive(), manyEntries(), kKey));
            int gate[2];
            ASSERT_EQ(::pipe(gate), 0);
            std::vector<pid_t> children;
            for (int n = 0; n < kLaunches; ++n) {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    ::close(gate[1]);
                    char go = 0;
                    // All start when the gate closes.
                    [[maybe_unused]] const ssize_t ignored = ::read(gate[0], &go, 1);
                    const bool ok = ResourceUnpacker(archive(), cache()).unpack(kKey);
                    ::_exit(ok ? 0 : 1);
                }
                children.push_back(child);
            }
            ::close(gate[0]);
            ::close(gate[1]);
            for (const pid_t child : children) {
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a launch failed";
            }
            for (const ZipEntry& entry : manyEntries()) {
                EXPECT_EQ(fixture::readFile(cache() / entry.name), entry.content) << entry.name;
            }
            // The files, their four directories and the record: no temporary file is left.
            EXPECT_EQ(fixture::listTree(cache()).size(), manyEntries().size() + 4 + 1);
        }
    }
}

// A failure says what went wrong in the system's own words.
TEST_F(ResourceUnpackerTest, AFailureLogsItsReason) {
    ASSERT_TRUE(fixture::writeArchive(archive(), goodEntries(), kKey));
    fixture::writeFile(dir_.path() / "plain", "a file");
    const struct {
        const char* label;
        fs::path archive;
        fs::path cache;
        const char* says;
    } cases[] = {
        {"a cache below a file", archive(), dir_.path() / "plain" / "cache", "Not a directory"},
        {"no archive", dir_.path() / "none.zip", cache(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        log_.clear();
        EXPECT_FALSE(ResourceUnpacker(c.archive, c.cache, [&](const std::string& line) {
                         log_.push_back(line);
                     }).unpack(kKey));
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(c.says), std::string::npos) << log_[0];
    }
}

TEST_F(ResourceUnpackerTest, InterruptedUnpackIsRedone) {
    ASSERT_TRUE(fixture::writeArchive(archive(), goodEntries(), kKey));
    // What a run killed half-way leaves: some files, a temporary file, no marker.
    fs::create_directories(cache() / "sounds");
    // Five bytes stand where 20000 belong. With no marker, a file that merely exists must not be
    // taken as finished.
    fixture::writeFile(cache() / "splash.png", "trunc");
    fixture::writeFile(cache() / "sounds/.btn.mp3.part", "but");

    EXPECT_TRUE(unpack(kKey));
    EXPECT_EQ(fixture::readFile(cache() / "splash.png"), fixture::noise(20000, 1));
    EXPECT_EQ(fixture::readFile(cache() / "sounds/btn.mp3"), "button");
    EXPECT_FALSE(fs::exists(cache() / "sounds/.btn.mp3.part"));
    EXPECT_TRUE(fs::exists(marker()));

    // A marker that matches but a file that went missing: not complete either.
    fs::remove(cache() / "fonts/deep/COUTURE-BOLD.TTF");
    // The marker still matches the archive here, so the missing file has to be noticed separately
    // for the work to be done again.
    EXPECT_TRUE(unpack(kKey));
    EXPECT_EQ(fixture::readFile(cache() / "fonts/deep/COUTURE-BOLD.TTF"), "font");
}

} // namespace

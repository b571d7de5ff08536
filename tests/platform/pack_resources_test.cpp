#include "platform/host/ResourceUnpacker.h"

#include "zip_fixture.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves it to the program to declare environ; it hands this process's environment to the
// child.
extern char** environ;

namespace {

namespace fs = std::filesystem;

int runPacker(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), KB_PACK_RESOURCES_TOOL);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lists names in archive order without sorting them, so a comparison also checks the order. An
// archive that cannot be opened gives an empty list.
std::vector<std::string> entryNames(const fs::path& archive) {
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; zip != nullptr && i < zip_get_num_entries(zip, 0); ++i) {
        names.push_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    }
    if (zip != nullptr) {
        zip_discard(zip);
    }
    return names;
}

TEST(PackResources, WhatThePackerMakesTheUnpackerOpensWithTheTrimmedKey) {
    fixture::TempDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::create_directories(assets / "sub");
    fixture::writeFile(assets / "z.png", fixture::noise(3000, 9));
    fixture::writeFile(assets / "sub" / "a.mp3", "sound");
    const std::string plist = "<plist>" + std::string(400, ' ') + "</plist>";
    fixture::writeFile(assets / "b.plist", plist);
    fixture::writeFile(dir.path() / "outside.txt", "not an asset");
    fs::create_symlink(dir.path() / "outside.txt", assets / "link.txt");
    fixture::writeFile(dir.path() / "key", "  thekeyofthirtyeightlettersanddigits12\n");
    const fs::path archive = dir.path() / "kickbounce-resources.zip";

    ASSERT_EQ(runPacker({"--key-file", (dir.path() / "key").string(), "--output", archive.string(),
                         assets.string()}),
              0);
    // One encrypted entry, holding every file: deflated where that pays, else stored.
    EXPECT_EQ(entryNames(archive),
              std::vector<std::string>{platform::resource_archive::kPayloadName});
    EXPECT_EQ(fixture::payloadOf(archive, "thekey"), std::nullopt);
    const auto inner = fixture::payloadOf(archive, "thekeyofthirtyeightlettersanddigits12");
    ASSERT_TRUE(inner);
    const auto files = fixture::filesIn(*inner);
    std::map<std::string, zip_int32_t> methods;
    for (const auto& [name, file] : files) {
        methods[name] = file.method;
    }
    EXPECT_EQ(methods, (std::map<std::string, zip_int32_t>{{"b.plist", ZIP_CM_DEFLATE},
                                                           {"sub/a.mp3", ZIP_CM_STORE},
                                                           {"z.png", ZIP_CM_STORE}}));

    const fs::path cache = dir.path() / "cache";
    EXPECT_FALSE(platform::ResourceUnpacker(archive, cache).unpack("  thekey"));
    ASSERT_TRUE(
        platform::ResourceUnpacker(archive, cache).unpack("thekeyofthirtyeightlettersanddigits12"));
    EXPECT_EQ(fixture::readFile(cache / "z.png"), fixture::noise(3000, 9));
    EXPECT_EQ(fixture::readFile(cache / "sub" / "a.mp3"), "sound");
    EXPECT_EQ(fixture::readFile(cache / "b.plist"), plist);
    EXPECT_FALSE(fs::exists(cache / "link.txt"));
}

// libzip writes no archive for no entries; the build still expects one, and the game with it.
TEST(PackResources, AnEmptyAssetTreeGivesAnArchiveThatUnpacksToNothing) {
    fixture::TempDir dir;
    fs::create_directories(dir.path() / "assets");
    fixture::writeFile(dir.path() / "key", "thekeyofthirtyeightlettersanddigits12");
    const fs::path archive = dir.path() / "kickbounce-resources.zip";
    ASSERT_EQ(runPacker({"--key-file", (dir.path() / "key").string(), "--output", archive.string(),
                         (dir.path() / "assets").string()}),
              0);
    const fs::path cache = dir.path() / "cache";
    EXPECT_TRUE(
        platform::ResourceUnpacker(archive, cache).unpack("thekeyofthirtyeightlettersanddigits12"));
    EXPECT_EQ(fixture::listTree(cache), std::vector<std::string>{".resources-complete"});
}

// Exit code 2 stands for an incomplete command line, 1 for inputs that cannot be used: a missing
// assets directory or a key file holding nothing but whitespace. None of the runs may leave an
// output file.
TEST(PackResources, RefusesIncompleteCommandLinesAndMissingInputs) {
    fixture::TempDir dir;
    const std::string key = (dir.path() / "key").string();
    const std::string out = (dir.path() / "out.zip").string();
    fixture::writeFile(key, "k");
    fs::create_directories(dir.path() / "assets");
    fixture::writeFile(dir.path() / "blank", " \n");

    EXPECT_EQ(runPacker({}), 2);
    EXPECT_EQ(runPacker({"--output", out, (dir.path() / "assets").string()}), 2);
    EXPECT_EQ(runPacker({"--key-file", key, "--output", out}), 2);
    EXPECT_EQ(runPacker({"--key-file", key, "--output", out, (dir.path() / "none").string()}), 1);
    EXPECT_EQ(runPacker({"--key-file", (dir.path() / "blank").string(), "--output", out,
                         (dir.path() / "assets").string()}),
              1);
    EXPECT_FALSE(fs::exists(out));
}

} // namespace

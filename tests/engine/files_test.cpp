#include "stage/ScratchDirectory.h"

#include "engine/files/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using engine::FileSystem;
namespace fs = std::filesystem;

namespace {

// Three places with overlapping contents: "cache" and "unpacked" are set as search paths, "app"
// is the shipped default location.
class SearchPathTest : public ::testing::Test {
protected:
    SearchPathTest() : files("testapp", (scratch / "app").string()) {
        writeFile(scratch / "cache/both.png", "cache");
        writeFile(scratch / "unpacked/both.png", "unpacked");
        writeFile(scratch / "unpacked/late.png", "unpacked");
        writeFile(scratch / "app/late.png", "app");
        writeFile(scratch / "app/bg.mp3", "app");
        writeFile(scratch / "app/sub/deep.plist", "app");
        // A directory in the first place searched, with the name of a file in the last one; the
        // lookup has to pass over it and go on.
        fs::create_directories(scratch / "cache/folder.png");
        writeFile(scratch / "app/folder.png", "app");
        files.setSearchPaths({dir("cache"), dir("unpacked")});
    }
    std::string dir(const std::string& name) const { return (scratch / name).string(); }

    // Must stay declared before files: members are built in this order, and files takes its
    // default location from scratch.
    ScratchDirectory scratch;
    FileSystem files;
};

TEST_F(SearchPathTest, EntriesGetASlashAndTheDefaultLocationComesLast) {
    files.setSearchPaths({dir("cache"), dir("unpacked") + "/", "", "sub"});
    const std::vector<std::string> expected = {dir("cache") + "/", dir("unpacked") + "/", "",
                                               "sub/"};
    // The empty entry already stands for the default location, so it is not added again.
    EXPECT_EQ(files.getSearchPaths(), expected);

    // Setting the paths replaces the earlier list instead of adding to it; this time no entry
    // stands for the default location, so it is put at the end.
    files.setSearchPaths({dir("cache")});
    EXPECT_EQ(files.getSearchPaths(),
              (std::vector<std::string>{dir("cache") + "/", dir("app") + "/"}));
    EXPECT_EQ(files.getDefaultResourceRootPath(), dir("app") + "/");
}

TEST_F(SearchPathTest, TheFirstPlaceHoldingTheFileWins) {
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"both.png", dir("cache") + "/both.png"},
        {"late.png", dir("unpacked") + "/late.png"},
        {"bg.mp3", dir("app") + "/bg.mp3"},
        {"sub/deep.plist", dir("app") + "/sub/deep.plist"},
        {"folder.png", dir("app") + "/folder.png"}, // a directory of that name is no file
        {"missing.png", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
        // An empty expected path also means that the file must be reported as missing.
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(SearchPathTest, RelativeEntriesCountFromTheDefaultLocation) {
    files.setSearchPaths({"sub"});
    // deep.plist lies only in app/sub, so it is found only if "sub" is joined to the default
    // location and not to the working directory.
    EXPECT_EQ(files.fullPathForFilename("deep.plist"), dir("app") + "/sub/deep.plist");
    // An empty cache directory gives "" and "/Resources/": neither may hide the shipped files.
    files.setSearchPaths({"", "/Resources/"});
    EXPECT_EQ(files.fullPathForFilename("bg.mp3"), dir("app") + "/bg.mp3");
}

TEST_F(SearchPathTest, AbsoluteNamesAreTakenAsTheyStand) {
    const std::string absolute = dir("unpacked") + "/late.png";
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    // bg.mp3 does exist in app, but an absolute name is not looked up in the search paths, so a
    // miss stays a miss.
    EXPECT_EQ(files.fullPathForFilename(dir("unpacked") + "/bg.mp3"), "");
}

TEST_F(SearchPathTest, ReadersReturnTheWholeFileOrNothing) {
    // The length has to be given, as the zero byte would otherwise end the string after "PNG". A
    // reader that treats the data as text would fail the comparison the same way.
    const std::string bytes("PNG\0\x01\xff rest", 11);
    writeFile(scratch / "cache/binary.png", bytes);
    const auto data = files.getDataFromFile("binary.png");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);
    EXPECT_EQ(files.getStringFromFile("late.png"), std::optional<std::string>("unpacked"));
    writeFile(scratch / "cache/empty.plist", "");
    // An empty file is a successful read of nothing, unlike the missing file below, which gives no
    // value.
    EXPECT_EQ(files.getStringFromFile("empty.plist"), std::optional<std::string>(""));
    EXPECT_FALSE(files.getDataFromFile("missing.png").has_value());
    EXPECT_FALSE(files.getStringFromFile("missing.png").has_value());
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the pointer from getenv may no longer be valid once
            // the variable is changed.
            old_ = old;
        }
        // A null value stands for a variable that is not set.
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after another test had changed it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set before. The destructor then removes it, since setting it
    // to "" would not be the same state.
    std::optional<std::string> old_;
};

TEST(WritablePath, IsTheUserDataDirectoryPlusTheAppNameCreatedOnDemand) {
    ScratchDirectory scratch;
    const std::string home = (scratch / "home").string();
    const std::string xdg = (scratch / "xdg").string();
    const ScopedEnv homeEnv("HOME", home.c_str());
    {
        const ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
        const FileSystem files("testapp");
        EXPECT_EQ(files.getWritablePath(), xdg + "/testapp/");
        EXPECT_TRUE(fs::is_directory(xdg + "/testapp"));
    }
    const std::string file = (scratch / "a-file").string();
    writeFile(file, "not a directory");
    for (const char* unusable :
         {static_cast<const char*>(nullptr), "relative/data", file.c_str()}) {
        SCOPED_TRACE(unusable != nullptr ? unusable : "unset");
        const ScopedEnv xdgEnv("XDG_DATA_HOME", unusable);
        const FileSystem files("testapp");
        EXPECT_EQ(files.getWritablePath(), home + "/.local/share/testapp/");
        EXPECT_TRUE(fs::is_directory(home + "/.local/share/testapp"));
    }
}

TEST(WritablePath, CanBeSetAndIsCompletedAndCreated) {
    ScratchDirectory scratch;
    FileSystem files("testapp");
    // Neither of the two levels exists yet, so both have to be created.
    const std::string chosen = (scratch / "saves/deeper").string();
    files.setWritablePath(chosen);
    EXPECT_EQ(files.getWritablePath(), chosen + "/");
    EXPECT_TRUE(fs::is_directory(chosen));
}

TEST(WritablePath, ARelativeOneCountsFromTheWorkingDirectoryWhenItIsSet) {
    ScratchDirectory scratch;
    const fs::path before = fs::current_path();
    fs::current_path(scratch.path());
    FileSystem files("testapp");
    files.setWritablePath("relative/saves");
    fs::current_path(before);
    EXPECT_EQ(files.getWritablePath(), (scratch / "relative/saves").string() + "/");
    EXPECT_TRUE(fs::is_directory(scratch / "relative/saves"));
}

} // namespace

// The game as a player installs it: `cmake --install` into a prefix of the test's own, and the
// Debian package cpack makes, each started from where it was put, far from the build tree.
#include "game_run_fixture.h"
#include "stage/ScratchDirectory.h"
#include "tests/common/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using fixture::GameRun;
using fixture::runGame;

const std::string kLevelOneScript = KB_LEVELS_DIR "/level001_three_stars.txt";
const std::string kEntryName = KB_APP_ID ".desktop";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string shellWord(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The one .deb cpack left in `folder`; empty when there is none or more than one.
fs::path onlyPackageIn(const fs::path& folder) {
    fs::path found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".deb") {
            if (!found.empty()) {
                return {};
            }
            found = entry.path();
        }
    }
    return found;
}

// The installed game plays level 1 through to the win, with progress in a scratch folder.
void expectLevelOneWon(const fs::path& program, const fs::path& data) {
    const GameRun run =
        runGame(program, "--headless --level 1 --script " + shellWord(kLevelOneScript) +
                             " --data-dir " + shellWord(data));
    ASSERT_EQ(run.status, 0) << describeRun(run.program);
    EXPECT_EQ(run.report["layer"], "GameOver");
    EXPECT_EQ(run.report["score1"], 3);
    EXPECT_EQ(run.report["errors"], nlohmann::json::array());
    EXPECT_EQ(run.program.errorOutput, "") << "a normal run prints nothing on the terminal";
}

TEST(Installation, APrefixGetsTheProgramItsDataAndTheDesktopFilesAndTheGameStartsFromThere) {
    ScratchDirectory scratch{"kb-install"};
    const fs::path prefix = scratch / "prefix";
    const ProgramRun install = runProgram(
        "'" KB_CMAKE_COMMAND "' --install '" KB_BUILD_DIR "' --prefix " + shellWord(prefix));
    ASSERT_EQ(install.status, 0) << describeRun(install);

    const fs::path program = prefix / "games" / "kickbounce";
    const fs::path data = prefix / "share" / "games" / "kickbounce";
    const fs::path share = prefix / "share";
    for (const fs::path& file :
         {program, data / "kickbounce-resources.zip", data / "splash_screen_android.png",
          share / "applications" / kEntryName, share / "metainfo" / (KB_APP_ID ".metainfo.xml"),
          share / "icons" / "hicolor" / "scalable" / "apps" / "kickbounce.svg",
          share / "man" / "man6" / "kickbounce.6.gz", share / "doc" / "kickbounce" / "LICENSE"}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file << " is not installed";
    }
    for (const char* size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
        EXPECT_TRUE(
            fs::is_regular_file(share / "icons" / "hicolor" / size / "apps" / "kickbounce.png"))
            << "no " << size << " icon";
    }

    // The desktop starts the program by the path it was installed at.
    const std::string entry = readText(share / "applications" / kEntryName);
    EXPECT_NE(entry.find("\nExec=" + program.string() + "\n"), std::string::npos) << entry;
    const ProgramRun entryCheck =
        runProgram("desktop-file-validate " + shellWord(share / "applications" / kEntryName));
    EXPECT_EQ(entryCheck.status, 0) << describeRun(entryCheck);
    const ProgramRun metainfoCheck =
        runProgram("appstreamcli validate --no-net " +
                   shellWord(share / "metainfo" / (KB_APP_ID ".metainfo.xml")));
    EXPECT_EQ(metainfoCheck.status, 0) << describeRun(metainfoCheck);
    const ProgramRun manual = runProgram("MANWIDTH=80 man --warnings -l " +
                                         shellWord(share / "man" / "man6" / "kickbounce.6.gz"));
    EXPECT_EQ(manual.status, 0) << describeRun(manual);
    EXPECT_EQ(manual.errorOutput, "") << "the man page has troff mistakes";
    // Every option the game takes is in the man page.
    for (const char* option : {"window", "data-dir", "level", "seed", "verbose", "version", "help",
                               "headless", "frames", "script", "render", "dump-nodes"}) {
        EXPECT_NE(manual.output.find(std::string("--") + option), std::string::npos)
            << "the man page leaves out --" << option;
    }

    const ProgramRun version = runProgram(shellWord(program) + " --version");
    EXPECT_EQ(version.output, "kickbounce " KB_VERSION "\n");
    expectLevelOneWon(program, scratch / "player");
}

TEST(Installation, TheDebianPackageNamesItsLibrariesAndItsGameStartsFromWhereItUnpacks) {
    ScratchDirectory scratch{"kb-package"};
    const ProgramRun pack = runProgram("cd '" KB_BUILD_DIR "' && '" KB_CPACK_COMMAND "' -B " +
                                       shellWord(scratch / "out"));
    ASSERT_EQ(pack.status, 0) << describeRun(pack);
    const fs::path package = onlyPackageIn(scratch / "out");
    ASSERT_FALSE(package.empty()) << "cpack made no single package\n" << describeRun(pack);

    const ProgramRun control =
        runProgram("dpkg-deb --field " + shellWord(package) + " Package Section Depends");
    ASSERT_EQ(control.status, 0) << describeRun(control);
    EXPECT_NE(control.output.find("Package: kickbounce\n"), std::string::npos) << control.output;
    EXPECT_NE(control.output.find("Section: games\n"), std::string::npos) << control.output;
    for (const char* library :
         {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsqlite3-0", "libzip4"}) {
        EXPECT_NE(control.output.find(library), std::string::npos)
            << "the package does not depend on " << library << ":\n"
            << control.output;
    }

    const fs::path root = scratch / "root";
    const ProgramRun unpack =
        runProgram("dpkg-deb -x " + shellWord(package) + " " + shellWord(root));
    ASSERT_EQ(unpack.status, 0) << describeRun(unpack);
    const std::string entry = readText(root / "usr" / "share" / "applications" / kEntryName);
    EXPECT_NE(entry.find("\nExec=/usr/games/kickbounce\n"), std::string::npos) << entry;
    expectLevelOneWon(root / "usr" / "games" / "kickbounce", scratch / "player");
}

} // namespace

// The built kb_levels as a person runs it from a fresh build: it plays the real play scene with
// the built assets and reports what a level's stored script really does, and it refuses to play
// at all where the assets are missing.

#include "Checker.h"
#include "LevelRun.h"
#include "RecordWriter.h"
#include "shared_stage.h"
#include "stage/ScratchDirectory.h"

#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace leveltools;

struct ProgramRun {
    int status = -1;
    std::string out; // standard output and standard error together
};

ProgramRun runLevelTools(const std::string& arguments) {
    const std::string command = "'" KB_LEVELS_PROGRAM "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        run.out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Level 41 is given in full: its route meets sixteen players and obstacles.
TEST(LevelToolsProgram, ChecksAGivenLevelAsItPlays) {
    const ProgramRun run = runLevelTools("check 41");
    EXPECT_NE(run.out.find("level 41: won with 3 stars"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  16 encounters on the route"), std::string::npos) << run.out;
}

// A designed level plays in the program as it plays here.
TEST(LevelToolsProgram, ChecksADesignedLevelAsTheToolsPlayIt) {
    const int level = 5;
    LevelStage& stage = sharedStage();
    const LevelLayout& layout = *findLevelLayout(level);
    std::string error;
    const std::optional<TimedScript> script =
        readScript(stage, level, layout, scriptFile(KB_LEVELS_DIR, level), &error);
    ASSERT_TRUE(script.has_value()) << error;
    const CheckReport here = checkScript(stage, level, layout, *script, playOnly());
    ASSERT_TRUE(here.wonWithThreeStars);

    const ProgramRun run = runLevelTools("check " + std::to_string(level));
    const std::string won = "level 5: won with 3 stars at frame " + std::to_string(here.run.frames);
    EXPECT_NE(run.out.find(won), std::string::npos) << run.out;
    const std::string met = "  " + std::to_string(here.encounters) + " encounters on the route";
    EXPECT_NE(run.out.find(met), std::string::npos) << run.out;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// docs/levels.md is what the built program makes of the records and their stored scripts, whose
// own plays it reads from this test run's stored script plays.
TEST(LevelToolsProgram, ReproducesTheCommittedTable) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "every level's start set-ups, played one after another, take too long under "
                    "the sanitizers";
#endif
    const ScratchDirectory scratch{"kb-levels-table"};
    const std::filesystem::path made = scratch.path() / "levels.md";
    const ProgramRun run =
        runLevelTools("table '" + made.string() + "' --plays '" KB_STORED_SCRIPT_PLAYS "'");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string committed = readAll(std::filesystem::path(KB_SOURCE_DIR) / "docs/levels.md");
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(readAll(made) == committed) << "kb_levels table docs/levels.md changes the table";
}

// The model's verdict on a record is a judgement, not a wrong command line: it names the level's
// cost and says whether the record meets its goal by the status.
TEST(LevelToolsProgram, JudgesARecordOnTheModelOfTheRules) {
    const ProgramRun run = runLevelTools("judge 20");
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.out;
    EXPECT_NE(run.out.find("level 20: cost "), std::string::npos) << run.out;
}

// Every command is in the usage; asked for, it is an answer, and a wrong command line an error.
TEST(LevelToolsProgram, SaysHowItIsUsed) {
    const ProgramRun asked = runLevelTools("--help");
    EXPECT_EQ(asked.status, 0) << asked.out;
    for (const char* command : {"solve", "check", "design", "witness", "share", "tally", "table",
                                "curve", "registry", "judge", "redesign", "model", "modelsolve"}) {
        EXPECT_NE(asked.out.find(std::string("kb_levels ") + command), std::string::npos)
            << command;
    }
    for (const char* wrong : {"", "unknown", "check", "share"}) {
        const ProgramRun run = runLevelTools(wrong);
        EXPECT_EQ(run.status, 2) << "'" << wrong << "'";
        EXPECT_EQ(run.out.rfind("usage: kb_levels solve N", 0), 0u) << "'" << wrong << "'";
    }
}

// Without the built images every piece would be invisible and every attempt a loss: the stage
// is not made. In a process of its own, as the stage is the process's one director.
TEST(LevelStageDeathTest, RefusesAnAssetsDirectoryWithoutTheGamesImages) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ScratchDirectory empty{"kb-no-assets"};
    EXPECT_EXIT(
        {
            try {
                LevelStage stage(empty.path().string());
            } catch (const MissingAssets& missing) {
                std::fprintf(stderr, "%s\n", missing.what());
                std::exit(2);
            }
            std::exit(0);
        },
        // The test runs again in the new process, with a scratch directory of its own.
        ::testing::ExitedWithCode(2), "images are missing from [^ ]*/kb-no-assets-");
}

} // namespace

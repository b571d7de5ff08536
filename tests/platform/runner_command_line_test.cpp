#include "platform/LaunchOptions.h"
#include "platform/headless/HeadlessScript.h"

#include "zip_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::parseCommandLine;
using platform::parseScript;
using platform::ScriptCommand;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(CommandLine, DefaultsAreAWideWindowOfThirteenSixtySixBySevenSixtyEight) {
    // The list holds the arguments alone, without the program name. Frames, level and seed are
    // optional values, so "not given" stays distinct from zero.
    const auto parsed = parseCommandLine({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    // 16:9, where the screens' horizontal squeeze of 0.75 shows round pieces round.
    EXPECT_EQ(parsed.options.window, (engine::Size{1366.0f, 768.0f}));
    EXPECT_FALSE(parsed.options.frames);
    EXPECT_FALSE(parsed.options.level);
    EXPECT_FALSE(parsed.options.seed);
    EXPECT_TRUE(parsed.options.dataDirectory.empty());
}

TEST(CommandLine, ReadsEveryOption) {
    const auto parsed = parseCommandLine(
        {"--headless", "--frames", "95", "--script", "s.txt", "--level", "150", "--data-dir",
         "/tmp/d", "--seed", "4294967295", "--dump-nodes", "--window", "768x1024", "--render"});
    ASSERT_EQ(parsed.error, "");
    const platform::LaunchOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 95);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.level, 150);
    EXPECT_EQ(o.dataDirectory, "/tmp/d");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_TRUE(o.dumpNodes);
    EXPECT_EQ(o.window, (engine::Size{768.0f, 1024.0f}));
    EXPECT_TRUE(o.render);

    // A value may be joined to its option.
    const auto joined = parseCommandLine({"--level=5", "--window=800x1280", "--data-dir=/tmp/a=b",
                                          "--headless", "--frames=7", "--seed=3"});
    ASSERT_EQ(joined.error, "");
    EXPECT_EQ(joined.options.level, 5);
    EXPECT_EQ(joined.options.window, (engine::Size{800.0f, 1280.0f}));
    EXPECT_EQ(joined.options.dataDirectory, "/tmp/a=b");
    EXPECT_EQ(joined.options.frames, 7);
    EXPECT_EQ(joined.options.seed, 3u);
    const auto switches = parseCommandLine({"--verbose", "--version"});
    EXPECT_EQ(switches.error, "");
    EXPECT_TRUE(switches.options.verbose);
    EXPECT_TRUE(switches.options.version);

    // A player or a tester opens a level straight in the window too.
    const auto windowed = parseCommandLine({"--level", "8"});
    EXPECT_EQ(windowed.error, "");
    EXPECT_EQ(windowed.options.level, 8);
    EXPECT_FALSE(windowed.options.headless);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // The rows cover a missing value, numbers just outside a range (level 0 and 151, seed
    // 4294967296), text that is not a number, sizes with too few or too many parts, an empty
    // directory, an unknown option, and options that are valid in themselves but need --headless.
    const std::vector<std::vector<std::string>> refused = {
        {"--frames"},
        {"--headless", "--frames", "-1"},
        {"--headless", "--frames", "ten"},
        {"--headless", "--level", "0"},
        {"--headless", "--level", "151"},
        {"--window", "1024"},
        {"--window", "0x768"},
        {"--window", "1024x768x2"},
        {"--seed", "4294967296"},
        {"--seed", "-1"},
        {"--data-dir", ""},
        {"--frames", "10"}, // headless only
        {"--dump-nodes"},
        {"--render"}, // headless only
        {"--fullscreen"},
    };
    for (const auto& arguments : refused) {
        // Joined just for the failure message, which then shows the command line that was wrongly
        // accepted.
        std::string line;
        for (const auto& a : arguments) {
            line += a + " ";
        }
        EXPECT_NE(parseCommandLine(arguments).error, "") << line;
    }
}

TEST(CommandLine, ARefusedValueIsEchoedWithTheRangeAllowed) {
    const std::string window =
        " is not WIDTHxHEIGHT in pixels, each from 1 to 16384, such as 1366x768";
    const std::string frames = " is not a frame count from 0 to 999999999";
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--window", "1366"}, "--window: 1366" + window},
        {{"--window", "16385x768"}, "--window: 16385x768" + window},
        {{"--window", "1366x0"}, "--window: 1366x0" + window},
        {{"--headless", "--frames", "-1"}, "--frames: -1" + frames},
        {{"--headless", "--frames", "1000000000"}, "--frames: 1000000000" + frames},
        {{"--headless", "--frames", "ten"}, "--frames: ten" + frames},
        {{"--level", "151"}, "--level: 151 is not a level from 1 to 150"},
        {{"--level=0"}, "--level: 0 is not a level from 1 to 150"},
        {{"--level="}, "--level: expected a level from 1 to 150"},
        {{"--seed", "-1"}, "--seed: -1 is not a whole number from 0 to 4294967295"},
        {{"--data-dir="}, "--data-dir: expected a directory"},
        {{"--level"}, "--level needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fullscreen=1"}, "unknown option --fullscreen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error) << c.arguments.back();
    }
    // The ends of the ranges are allowed.
    const auto widest = parseCommandLine({"--window", "16384x1"});
    EXPECT_EQ(widest.error, "");
    EXPECT_EQ(widest.options.window, (engine::Size{16384.0f, 1.0f}));
    const auto longest = parseCommandLine({"--headless", "--frames", "999999999"});
    EXPECT_EQ(longest.error, "");
    EXPECT_EQ(longest.options.frames, 999999999);
    EXPECT_EQ(parseCommandLine({"--headless", "--frames", "0"}).options.frames, 0);
}

TEST(CommandLine, HelpNamesEveryOptionAndScriptCommand) {
    const std::string help = platform::usageText("kickbounce");
    for (const char* word : {"--headless",         "--frames",
                             "--script",           "--level",
                             "--data-dir",         "--seed",
                             "--dump-nodes",       "--render",
                             "--window",           "--verbose",
                             "--version",          "--help",
                             "F tap X Y",          "+N tap X Y",
                             "await CLASS",        "F background",
                             "F foreground",       "F screenshot FILE",
                             "+N screenshot FILE", "#"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
}

TEST(HeadlessScript, ReadsEveryKindOfLine) {
    const auto parsed = parseScript("# a comment\n"
                                    "\n"
                                    "10 tap 512 384\n"
                                    "  +5 tap 1.5 -2   # trailing comment\n"
                                    "await MainScreen\n"
                                    "+0 background\n"
                                    "200 foreground\n"
                                    "7 screenshot shots/a.png # the splash\n"
                                    "+1 screenshot /tmp/b.png\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 7u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(c[0].when, ScriptCommand::When::AtFrame);
    EXPECT_EQ(c[0].frame, 10);
    EXPECT_EQ(c[0].point, (engine::Vec2{512.0f, 384.0f}));
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].when, ScriptCommand::When::AfterPrevious);
    // The offset is stored as written. It is not added to the 10 of the command before, so whoever
    // runs the script has to do that.
    EXPECT_EQ(c[1].frame, 5);
    EXPECT_EQ(c[1].point, (engine::Vec2{1.5f, -2.0f}));
    EXPECT_EQ(c[2].kind, ScriptCommand::Kind::Await);
    EXPECT_EQ(c[2].className, "MainScreen");
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Background);
    EXPECT_EQ(c[3].frame, 0);
    EXPECT_EQ(c[4].kind, ScriptCommand::Kind::Foreground);
    EXPECT_EQ(c[4].frame, 200);
    EXPECT_EQ(c[5].kind, ScriptCommand::Kind::Screenshot);
    EXPECT_EQ(c[5].frame, 7);
    EXPECT_EQ(c[5].file, "shots/a.png");
    EXPECT_EQ(c[6].when, ScriptCommand::When::AfterPrevious);
    EXPECT_EQ(c[6].file, "/tmp/b.png");
}

TEST(HeadlessScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow; joined up, \xBF would swallow the "10" of the frame.
    const auto parsed = parseScript("\xEF\xBB\xBF"
                                    "10 tap 1 2\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 1u);
    EXPECT_EQ(parsed.commands[0].frame, 10);
    // Anywhere else it is not part of a script.
    EXPECT_NE(parseScript("10 tap 1 2\n\xEF\xBB\xBF"
                          "20 tap 1 2\n")
                  .error,
              "");
}

TEST(HeadlessScript, NamesTheLineItCannotRead) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 tap 1 2", "line 1: "},
        {"x tap 1 2", "line 1: "},
        {"\n5 tap 1", "line 2: "},
        {"5 tap 1 y", "line 1: "},
        {"5 tap 1 2 3", "line 1: "},
        {"5 jump", "line 1: "},
        {"await", "line 1: "},
        {"-3 tap 1 2", "line 1: "},
        {"+ tap 1 2", "line 1: "},
        {"5 tap nan 2", "line 1: "},
        {"1 tap 1 2\n\n# c\n+x foreground", "line 4: "},
        {"5 screenshot", "line 1: "},
        {"5 screenshot # no file", "line 1: "},
        {"5 screenshot a.png b.png", "line 1: "},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.text);
        // rfind with position 0 can match only at the very start, so this means "begins with".
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " -> " << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(HeadlessScript, ARefusedFrameNamesTheRangeAllowed) {
    const std::string range = "expected a frame from 1 to 999999999, +N with N from 0 to "
                              "999999999, or await, not '";
    // The refused word is quoted back as it was written, sign included, so "+1000000000" appears
    // in the message with its plus.
    for (const std::string frame : {"0", "1000000000", "+1000000000", "-3", "x"}) {
        EXPECT_EQ(parseScript(frame + " tap 1 2").error, "line 1: " + range + frame + "'");
    }
    // The limit applies to each number by itself. 999999999 followed by +999999999 is accepted,
    // although the two together lie far beyond the limit.
    const auto last = parseScript("999999999 tap 1 2\n+999999999 foreground\n+0 background");
    ASSERT_EQ(last.error, "");
    ASSERT_EQ(last.commands.size(), 3u);
    EXPECT_EQ(last.commands[0].frame, 999999999);
    EXPECT_EQ(last.commands[1].frame, 999999999);
    EXPECT_EQ(last.commands[2].frame, 0);
}

// The program's own refusals, read from its standard error.
class ProgramRefusal : public ::testing::Test {
protected:
    struct Refusal {
        int status = -1;
        std::string error;
    };
    // What the program writes on standard error, run behind `before` (another program that
    // starts it, such as env).
    static Refusal run(const std::string& arguments, const std::string& before = "",
                       const std::string& after = "") {
        const std::string command = before + "'" + KB_KICKBOUNCE_PROGRAM + "' " + arguments + " " +
                                    after + " 2>&1 >/dev/null";
        Refusal refusal;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return refusal;
        }
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            refusal.error.append(buffer, n);
        }
        const int status = ::pclose(pipe);
        refusal.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return refusal;
    }
    fixture::TempDir scratch;
};

TEST_F(ProgramRefusal, ADataDirectoryThatCannotBeMadeIsNamedExactly) {
    for (const char* blocked : {"data", "cache"}) {
        SCOPED_TRACE(blocked);
        // The folder under test carries the same name as the blocked one inside it: for "data" the
        // file in the way is scratch/data/data. Each round has its own directory, so one obstacle
        // cannot hide the other.
        const fs::path dir = scratch.path() / blocked;
        fs::create_directories(dir);
        // A file where the folder should go.
        std::ofstream(dir / blocked) << "in the way";
        const Refusal refusal = run("--headless --data-dir '" + dir.string() + "'");
        EXPECT_EQ(refusal.status, 2);
        EXPECT_THAT(refusal.error, HasSubstr("kickbounce: --data-dir: cannot make \"" +
                                             (dir / blocked).string() + "\": "));
    }
}

TEST_F(ProgramRefusal, ARefusedNumberIsShownWithItsRange) {
    const Refusal refusal = run("--headless --frames 1000000000");
    EXPECT_EQ(refusal.status, 2);
    EXPECT_THAT(refusal.error,
                HasSubstr("--frames: 1000000000 is not a frame count from 0 to 999999999\n"));
    const Refusal level = run("--level=151");
    EXPECT_EQ(level.status, 2);
    EXPECT_THAT(level.error, HasSubstr("kickbounce: --level: 151 is not a level from 1 to 150\n"));
}

TEST_F(ProgramRefusal, VersionIsPrintedOnStandardOutput) {
    const std::string command = std::string("'") + KB_KICKBOUNCE_PROGRAM + "' --version 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 0);
    EXPECT_EQ(std::string(buffer, n), std::string("kickbounce ") + KB_VERSION + "\n");
}

// Without a display the window would be SDL's offscreen stand-in that nobody sees.
TEST_F(ProgramRefusal, AWindowWithoutADisplaySaysSoAndStops) {
    const std::string data = "--data-dir '" + scratch.path().string() + "'";
    const Refusal refusal =
        run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 ", data);
    EXPECT_EQ(refusal.status, 2);
    // That one line and nothing the display libraries print on the way.
    EXPECT_EQ(refusal.error, "kickbounce: there is no display to show the window on (DISPLAY is "
                             "not set); start it in a desktop session, or use --headless\n");
}

// The terminal shows warnings only; --verbose shows the whole log.
TEST_F(ProgramRefusal, ANormalRunPrintsNothingOnStandardErrorUnlessVerbose) {
    const std::string data = " --data-dir '" + scratch.path().string() + "'";
    const Refusal quiet = run("--headless --level 1 --frames 30" + data);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.error, "");
    const Refusal verbose = run("--headless --level 1 --frames 30 --verbose" + data);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_THAT(verbose.error, HasSubstr("main: starting the game\n"));
    EXPECT_THAT(verbose.error, HasSubstr("fullFileName1 = "));
    // A warning still reaches the terminal: here a store that is not a database.
    const fs::path damaged = scratch.path() / "damaged";
    fs::create_directories(damaged / "data");
    std::ofstream(damaged / "data" / "UserStore.sqlite") << "not a database, not even close";
    const Refusal warned = run("--headless --frames 2 --data-dir '" + damaged.string() + "'");
    EXPECT_EQ(warned.status, 0);
    EXPECT_THAT(warned.error, HasSubstr("warning: key-value store "));
    EXPECT_THAT(warned.error, Not(HasSubstr("main: starting the game")));
}

} // namespace

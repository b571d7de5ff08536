#include "platform/LaunchOptions.h"
#include "platform/headless/HeadlessScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::parseCommandLine;
using platform::parseScript;
using platform::ScriptCommand;

TEST(CommandLine, DefaultsAreAWindowOfTenTwentyFourBySevenSixtyEight) {
    const auto parsed = parseCommandLine({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_EQ(parsed.options.window, (engine::Size{1024.0f, 768.0f}));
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

    // A player or a tester opens a level straight in the window too.
    const auto windowed = parseCommandLine({"--level", "8"});
    EXPECT_EQ(windowed.error, "");
    EXPECT_EQ(windowed.options.level, 8);
    EXPECT_FALSE(windowed.options.headless);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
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
        std::string line;
        for (const auto& a : arguments) {
            line += a + " ";
        }
        EXPECT_NE(parseCommandLine(arguments).error, "") << line;
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndScriptCommand) {
    const std::string help = platform::usageText("kickbounce");
    for (const char* word :
         {"--headless", "--frames", "--script", "--level", "--data-dir", "--seed", "--dump-nodes",
          "--render", "--window", "--help", "F tap X Y", "+N tap X Y", "await CLASS",
          "F background", "F foreground", "F screenshot FILE", "+N screenshot FILE", "#"}) {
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
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " -> " << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

} // namespace

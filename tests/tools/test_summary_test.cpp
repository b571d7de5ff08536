// The test command's closing account, read from the JUnit file ctest writes.
#include "TestSummary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsummary::TestOutcome;

// Cut down from a real ctest JUnit file: one test of each kind, as Google Test prints them.
const char* const kJUnit = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="3" failures="1" disabled="0" skipped="1" time="5">
	<testcase name="StoreTest.KeysAreDataNotSql" classname="StoreTest.KeysAreDataNotSql" time="0.5" status="run">
		<system-out>[ RUN      ] StoreTest.KeysAreDataNotSql
[       OK ] StoreTest.KeysAreDataNotSql (9 ms)
</system-out>
	</testcase>
	<testcase name="LevelChain.EveryLevel" classname="LevelChain.EveryLevel" time="0.2" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>[ RUN      ] LevelChain.EveryLevel
level_chain_test.cpp:27: Skipped
the sanitizer build replays each level on its own
[  SKIPPED ] LevelChain.EveryLevel (0 ms)
</system-out>
	</testcase>
	<testcase name="LevelReplay/StoredSolution.WinsWithThreeStars/Level23" classname="LevelReplay/StoredSolution.WinsWithThreeStars/Level23" time="2.4" status="fail">
		<failure message="Failed"/>
		<system-out>[ RUN      ] LevelReplay/StoredSolution.WinsWithThreeStars/Level23
level_replay_test.cpp:51: Failure
Expected equality of these values:
  report["layer"]
    Which is: "GameOverPopUp"
  "GameOver"
[  FAILED  ] LevelReplay/StoredSolution.WinsWithThreeStars/Level23, where GetParam() = 23 (2400 ms)
[  FAILED  ] 1 test, listed below:
</system-out>
	</testcase>
</testsuite>
)xml";

TEST(TestSummary, TellsEachKindOfOutcomeWithWhatItPrintedAndEndsInOneLine) {
    const testsummary::RunSummary run = testsummary::readJUnit(kJUnit);
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.tests.size(), 3u);
    EXPECT_EQ(run.tests[0].result, TestOutcome::Result::Passed);
    EXPECT_EQ(run.tests[1].result, TestOutcome::Result::Skipped);
    EXPECT_EQ(run.tests[1].detail, "the sanitizer build replays each level on its own");
    EXPECT_EQ(run.tests[2].result, TestOutcome::Result::Failed);
    EXPECT_EQ(run.tests[2].detail, "level_replay_test.cpp:51: Failure\n"
                                   "Expected equality of these values:\n"
                                   "  report[\"layer\"]\n"
                                   "    Which is: \"GameOverPopUp\"\n"
                                   "  \"GameOver\"");

    const std::string text = testsummary::report("asan", run);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              "asan: 3 tests, 1 passed, 1 failed, 1 skipped, 3 s of test time\n");
    EXPECT_NE(text.find("FAILED LevelReplay/StoredSolution.WinsWithThreeStars/Level23\n"
                        "level_replay_test.cpp:51: Failure"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("skipped LevelChain.EveryLevel: the sanitizer build replays each level "
                        "on its own\n"),
              std::string::npos)
        << text;
}

TEST(TestSummary, ReasonsAndFailuresOfOutputsWithoutTheUsualLines) {
    struct Case {
        const char* name;
        std::string output;
        std::string reason;
        std::string failure;
    };
    const Case cases[] = {
        {"a skip of several lines", "x.cpp:1: Skipped\nfirst\nsecond\n[  SKIPPED ] A.B (0 ms)\n",
         "first\nsecond", ""},
        {"a skip without a reason", "x.cpp:1: Skipped\n\n[  SKIPPED ] A.B (0 ms)\n", "", ""},
        {"a crash before any failure line", "[ RUN      ] A.B\nSegmentation fault\n", "",
         "[ RUN      ] A.B\nSegmentation fault"},
        {"two failures", "x.cpp:1: Failure\none\nx.cpp:2: Failure\ntwo\n[  FAILED  ] A.B\n", "",
         "x.cpp:1: Failure\none\nx.cpp:2: Failure\ntwo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testsummary::skipReason(c.output), c.reason) << c.name;
        if (!c.failure.empty()) {
            EXPECT_EQ(testsummary::failureText(c.output), c.failure) << c.name;
        }
    }
}

TEST(TestSummary, AFileThatIsNotJUnitSaysSoInTheClosingLine) {
    for (const char* text : {"", "not xml", "<?xml version=\"1.0\"?><other/>"}) {
        const testsummary::RunSummary run = testsummary::readJUnit(text);
        EXPECT_NE(run.error, "") << text;
        EXPECT_EQ(testsummary::closingLine("debug", run).rfind("debug: not a JUnit file", 0), 0u)
            << text;
    }
}

} // namespace

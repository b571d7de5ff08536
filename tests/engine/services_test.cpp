/*
 * Checks three small helpers on their own: the debug log, the message box that only records, and
 * the seeded random source. Each test makes fresh objects, calls them and reads back what they
 * kept or drew, so no test depends on another's state.
 */
#include "engine/base/DebugLog.h"
#include "engine/base/RandomSource.h"
#include "engine/base/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

using engine::DebugLog;
using engine::RandomSource;

namespace {

TEST(DebugLog, KeepsEveryLineAndEchoesOnlyWhenAsked) {
    DebugLog log;
    testing::internal::CaptureStderr();
    log.log("retry button pressed");
    log.logf("%f   %f", 1.5, -2.0);
    // Only the echo stops here: the two lines logged next are still kept, while the captured text
    // ends after the second line.
    log.setEchoToStderr(false);
    log.logf("Vec2(%.0f,%.0f)", 511.6, 384.4);
    log.logf("%s", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "retry button pressed\n1.500000   -2.000000\n");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"retry button pressed", "1.500000   -2.000000",
                                                     "Vec2(512,384)", ""}));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

TEST(DebugLog, LongFormattedLinesAreNotCut) {
    DebugLog log;
    log.setEchoToStderr(false);
    // The finished line has 15 + 5000 characters, far more than a typical fixed formatting buffer
    // holds.
    const std::string link(5000, 'x');
    log.logf("%s, str : %s", "OpenURL", link.c_str());
    EXPECT_EQ(log.lines().at(0), "OpenURL, str : " + link);
}

TEST(MessageBox, TheRecordingKeepsMessagesInOrder) {
    engine::RecordingMessageBox box;
    engine::MessageBox& shown = box;
    // Called through the base class, with the text first and the title second.
    shown.show("There is some problem", "");
    shown.show("Image has been downloaded to Gallery...", "Image Downloaded...");
    const auto messages = box.shown();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (engine::ShownMessage{"There is some problem", ""}));
    EXPECT_EQ(messages[1].title, "Image Downloaded...");
}

TEST(RandomSource, TheDefaultSeedGivesTheSameSequenceEveryRun) {
    RandomSource first;
    RandomSource second;
    // The generator's own documented first draw for its default seed.
    EXPECT_EQ(first.next(), 3499211612u);
    // Brings second level with first, which has already drawn once.
    second.next();
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.next(), second.next());
    }
    first.setSeed(RandomSource::kDefaultSeed);
    EXPECT_EQ(first.next(), 3499211612u);
    first.setSeed(7u);
    EXPECT_EQ(first.getSeed(), 7u);
    EXPECT_NE(first.next(), 3499211612u);
}

TEST(RandomSource, IntegersStayWithinTheBoundsAndReachBothEnds) {
    RandomSource random;
    std::set<int> seen;
    // With the fixed default seed these draws are the same in every run, so reaching all four
    // values does not hang on luck.
    for (int i = 0; i < 4000; ++i) {
        const int x = random.nextInt(160, 163);
        ASSERT_GE(x, 160);
        ASSERT_LE(x, 163);
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(random.nextInt(5, 5), 5);
    const int swapped = random.nextInt(10, 1);
    EXPECT_GE(swapped, 1);
    EXPECT_LE(swapped, 10);
    // The range holds 2^32 values, a count that wraps to 0 in 32 bits. Any int is a valid result,
    // so it is enough that the call returns.
    random.nextInt(INT_MIN, INT_MAX); // the whole range must not loop forever
}

} // namespace

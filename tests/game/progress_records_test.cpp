// The stored progress: the best star count of a level, the unlock of the next level and the two
// leaderboard totals made from the store.

#include "results_fixture.h"
#include "screens/Progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using resultstest::ResultsTest;
using resultstest::Submission;

class ProgressTest : public ResultsTest {
protected:
    // The three star values of one level. A key that was never written reads as 0 or false, so
    // this alone cannot tell a missing key from a stored zero; storedKeys can.
    struct StarKeys {
        int count = 0;
        bool twoStarFlag = false;
        bool threeStarFlag = false;
        bool operator==(const StarKeys&) const = default;
    };

    StarKeys starKeys(int level) {
        return {store().getIntegerForKey(Progress::LevelStarsKey(level)),
                store().getBoolForKey(Progress::TwoStarFlagKey(level)),
                store().getBoolForKey(Progress::ThreeStarFlagKey(level))};
    }

    std::vector<std::string> storedKeys() {
        std::vector<std::string> keys;
        for (const auto& entry : store().entries()) {
            keys.push_back(entry.key);
        }
        return keys;
    }
};

// The spellings are fixed by what is already stored: a changed key, even a corrected one, would no
// longer find a player's saved progress.
TEST_F(ProgressTest, KeysAreTheStoresOwnNamesWithThePlainLevelNumber) {
    EXPECT_EQ(Progress::UnlockLevelKey(7), "UnlockLevel7");
    EXPECT_EQ(Progress::LevelStarsKey(42), "LevelNo42");
    EXPECT_EQ(Progress::TwoStarFlagKey(150), "TowStarLevelNo150");
    EXPECT_EQ(Progress::ThreeStarFlagKey(1), "ThreeStarLevelNo1");
}

struct ResultPair {
    unsigned first;
    unsigned second;
    int count;
    bool twoStarFlag;
    bool threeStarFlag;
};

TEST_F(ProgressTest, TheBestResultStaysWhateverOrderTheResultsComeIn) {
    // Each flag records that its result was reached once, so both can be set. 3 then 2 keeps the
    // count at 3 but still sets the two-star flag, while 1 then 3 never sets it. Counts of 0 and 4
    // change nothing, whichever comes first.
    const ResultPair cases[] = {
        {3, 1, 3, false, true},  {1, 2, 2, true, false},  {2, 3, 3, true, true},
        {3, 2, 3, true, true},   {1, 1, 1, false, false}, {2, 1, 2, true, false},
        {1, 3, 3, false, true},  {2, 2, 2, true, false},  {3, 3, 3, false, true},
        {0, 2, 2, true, false},  {2, 0, 2, true, false},  {3, 0, 3, false, true},
        {0, 0, 0, false, false}, {0, 1, 1, false, false}, {4, 1, 1, false, false},
        {3, 4, 3, false, true},
    };
    // Each pair gets a level of its own, so the keys left by one case cannot influence the next.
    int level = 1;
    for (const ResultPair& c : cases) {
        SCOPED_TRACE("results " + std::to_string(c.first) + " then " + std::to_string(c.second));
        Progress::RecordBestStars(level, c.first);
        Progress::RecordBestStars(level, c.second);
        EXPECT_EQ(starKeys(level), (StarKeys{c.count, c.twoStarFlag, c.threeStarFlag}));
        ++level;
    }
}

TEST_F(ProgressTest, AWinWithoutStarsOrWithAnImpossibleCountWritesNoStarKey) {
    for (unsigned stars : {0u, 4u, 99u}) {
        Progress::RecordBestStars(5, stars);
    }
    // An empty store is asked for, not zero values: even a stored 0 would fail here.
    EXPECT_THAT(storedKeys(), ::testing::IsEmpty());
}

TEST_F(ProgressTest, TheFlagsAloneHoldTheRecordNotTheStoredCount) {
    // A count written without its flag (an older record) is overwritten by a lower result.
    store().setIntegerForKey("LevelNo9", 3);
    // Had the stored 3 been compared, the 1 would have been dropped. With no flag set, nothing
    // marks the 3 as a record.
    Progress::RecordBestStars(9, 1);
    EXPECT_EQ(store().getIntegerForKey("LevelNo9"), 1);
}

TEST_F(ProgressTest, EveryWinOpensTheNextLevelButTheLastOpensNothing) {
    Progress::UnlockNextLevel(1);
    Progress::UnlockNextLevel(149);
    Progress::UnlockNextLevel(150);
    EXPECT_TRUE(Progress::IsLevelUnlocked(2));
    EXPECT_TRUE(Progress::IsLevelUnlocked(150));
    // 1 opens 2, 149 opens 150, and 150 leaves no key for a level 151. The entries come in text
    // order, so 150 stands before 2.
    EXPECT_THAT(storedKeys(), ::testing::ElementsAre("UnlockLevel150", "UnlockLevel2"));
}

TEST_F(ProgressTest, TotalsAreReadAfreshFromTheStoreForLevelsOneTo150Only) {
    EXPECT_EQ(Progress::ComputeLeaderboardTotals(), (Progress::LeaderboardTotals{0, 0}));

    store().setIntegerForKey("LevelNo1", 3);
    store().setIntegerForKey("LevelNo150", 2);
    store().setBoolForKey("UnlockLevel1", true);
    store().setBoolForKey("UnlockLevel2", true);
    store().setBoolForKey("UnlockLevel150", true);
    // Outside the levels: never counted.
    store().setIntegerForKey("LevelNo0", 3);
    store().setIntegerForKey("LevelNo151", 3);
    store().setBoolForKey("UnlockLevel0", true);
    store().setBoolForKey("UnlockLevel151", true);
    // Stars 3 + 2 = 5 from levels 1 and 150; unlocked levels 1, 2 and 150 make 3.
    EXPECT_EQ(Progress::ComputeLeaderboardTotals(), (Progress::LeaderboardTotals{5, 3}));

    store().setIntegerForKey("LevelNo77", 1);
    store().setBoolForKey("UnlockLevel2", false);
    // One more star gives 6. An unlock key that is present but false does not count, so the second
    // total falls to 2.
    EXPECT_EQ(Progress::ComputeLeaderboardTotals(), (Progress::LeaderboardTotals{6, 2}));
}

// Written by another version of the game or damaged: held to the counts a level can give.
TEST_F(ProgressTest, AStoredStarCountOutOfRangeReadsAsNoStars) {
    const int stored[] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 4};
    for (int level = 1; level <= 150; ++level) {
        // The remainder picks the value: level 1 gets the smallest int, 2 gets -1, 3 gets 4 and 4
        // gets the largest int. Added up as stored, they would overflow an int.
        store().setIntegerForKey(Progress::LevelStarsKey(level), stored[level % 4]);
    }
    store().setIntegerForKey(Progress::LevelStarsKey(3), 3);
    store().setIntegerForKey(Progress::LevelStarsKey(150), 0);
    EXPECT_EQ(Progress::StoredStars(1), 0);
    EXPECT_EQ(Progress::StoredStars(3), 3);
    // Level 3 alone holds a valid count above zero, so its 3 stars are the whole total.
    EXPECT_EQ(Progress::ComputeLeaderboardTotals().stars, 3);
}

TEST_F(ProgressTest, AWinRecordsItsStarsAndOpensTheNextLevel) {
    Progress::RecordWin(7, 3);
    // A win without stars still opens level 9 but writes no star key for level 8.
    Progress::RecordWin(8, 0);
    Progress::RecordWin(150, 2);
    EXPECT_EQ(starKeys(7), (StarKeys{3, false, true}));
    EXPECT_EQ(starKeys(150), (StarKeys{2, true, false}));
    EXPECT_THAT(storedKeys(),
                ::testing::ElementsAre("LevelNo150", "LevelNo7", "ThreeStarLevelNo7",
                                       "TowStarLevelNo150", "UnlockLevel8", "UnlockLevel9"));
}

TEST_F(ProgressTest, ATotalOfEveryLevelWonWithThreeStarsIs450) {
    for (int level = 1; level <= 150; ++level) {
        Progress::RecordBestStars(level, 3);
        // Level 1 needs this too, as no win opens it; unlocking through wins alone would reach
        // 149.
        Progress::UnlockLevel(level);
    }
    EXPECT_EQ(Progress::ComputeLeaderboardTotals(), (Progress::LeaderboardTotals{450, 150}));
}

TEST_F(ProgressTest, TheStarTotalGoesToTheFirstBoardThenTheUnlockedCountToTheSecond) {
    Progress::SubmitLeaderboardTotals({17, 9});
    // The same totals are sent again in full: submitting does not skip values that have not
    // changed.
    Progress::SubmitLeaderboardTotals({17, 9});
    EXPECT_THAT(kit().submissions,
                ::testing::ElementsAre(Submission{"ldb1", 17}, Submission{"ldb2", 9},
                                       Submission{"ldb1", 17}, Submission{"ldb2", 9}));
}

} // namespace

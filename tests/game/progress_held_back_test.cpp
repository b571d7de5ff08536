// A win written late, after another process had the store locked and stored a result of its
// own meanwhile: the best-star rule is applied to what the store holds when the win is
// written, so the record ends as if the two wins had come one after the other.

#include "results_fixture.h"
#include "screens/Progress.h"
#include "stage/ScratchDirectory.h"
#include "tests/common/StoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using resultstest::ResultsTest;
using storetest::OtherConnection;

struct LateWin {
    const char* name;
    unsigned heldBack;  // stars of the win held back by the lock
    const char* stored; // what the other process stored meanwhile, as rows of the store
    int stars;          // the record afterwards
    bool twoStarFlag;
    bool threeStarFlag;
};

class ProgressHeldBack : public ResultsTest, public ::testing::WithParamInterface<LateWin> {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        director().setKeyValueStore(
            std::make_unique<engine::KeyValueStore>(file, director().getLog()));
    }

    ScratchDirectory scratch;
    std::string file = (scratch / "UserStore.sqlite").string();
};

TEST_P(ProgressHeldBack, NeverUndoesTheBetterResultStoredMeanwhile) {
    const LateWin& win = GetParam();
    constexpr int kLevel = 13;
    auto other = std::make_unique<OtherConnection>(file);
    ASSERT_EQ(other->run("BEGIN IMMEDIATE"), SQLITE_OK);
    Progress::RecordWin(kLevel, win.heldBack);
    ASSERT_TRUE(store().hasUnsavedWrites());

    ASSERT_EQ(other->run(std::string("INSERT INTO key_values VALUES ") + win.stored + "; COMMIT"),
              SQLITE_OK);
    other.reset();
    store().flush();
    ASSERT_FALSE(store().hasUnsavedWrites());

    EXPECT_EQ(store().getIntegerForKey(Progress::LevelStarsKey(kLevel)), win.stars);
    EXPECT_EQ(store().getBoolForKey(Progress::TwoStarFlagKey(kLevel)), win.twoStarFlag);
    EXPECT_EQ(store().getBoolForKey(Progress::ThreeStarFlagKey(kLevel)), win.threeStarFlag);
    EXPECT_TRUE(Progress::IsLevelUnlocked(kLevel + 1));
}

INSTANTIATE_TEST_SUITE_P(
    LateWins, ProgressHeldBack,
    ::testing::Values(
        LateWin{"TwoStarsAfterThree", 2,
                "('LevelNo13', 'int', 3), ('ThreeStarLevelNo13', 'bool', 1)", 3, true, true},
        LateWin{"OneStarAfterTwo", 1, "('LevelNo13', 'int', 2), ('TowStarLevelNo13', 'bool', 1)", 2,
                true, false},
        LateWin{"OneStarAfterThree", 1,
                "('LevelNo13', 'int', 3), ('ThreeStarLevelNo13', 'bool', 1)", 3, false, true},
        LateWin{"ThreeStarsAfterTwo", 3, "('LevelNo13', 'int', 2), ('TowStarLevelNo13', 'bool', 1)",
                3, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Turns game results into entries of the key-value store and reads them back as star counts,
 * unlocks and totals. The recording functions gather their writes in a batch, deciding from what
 * the store already holds, and then commit it once. Totals are recomputed from the stored levels,
 * so a win has to be recorded before they are taken.
 */
#include "screens/Progress.h"

#include "shell/NativeInterface.h"

#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdio>

namespace Progress {

namespace {

engine::KeyValueStore& store() {
    return engine::Director::getInstance()->getKeyValueStore();
}

// The pattern must hold exactly one %d. The longest key, "ThreeStarLevelNo" with an 11-character
// int, takes 28 bytes with its terminator, well within 48.
std::string levelKey(const char* pattern, int level) {
    char key[48];
    std::snprintf(key, sizeof key, pattern, level);
    return key;
}

} // namespace

std::string UnlockLevelKey(int level) {
    return levelKey("UnlockLevel%d", level);
}

std::string LevelStarsKey(int level) {
    return levelKey("LevelNo%d", level);
}

std::string TwoStarFlagKey(int level) {
    return levelKey("TowStarLevelNo%d", level);
}

std::string ThreeStarFlagKey(int level) {
    return levelKey("ThreeStarLevelNo%d", level);
}

namespace {

// The checks read the store, not the batch, so they see the state before this win.
void addBestStars(engine::KeyValueStore::Batch& batch, int level, unsigned stars) {
    const engine::KeyValueStore& kv = store();
    switch (stars) {
    case 3:
        batch.setBoolForKey(ThreeStarFlagKey(level), true);
        batch.setIntegerForKey(LevelStarsKey(level), 3);
        break;
    case 2:
        // After an earlier 3-star win, a 2-star win leaves the count at 3 but still sets the
        // two-star flag below.
        if (!kv.getBoolForKey(ThreeStarFlagKey(level))) {
            batch.setIntegerForKey(LevelStarsKey(level), 2);
        }
        batch.setBoolForKey(TwoStarFlagKey(level), true);
        break;
    case 1:
        // Both flags are needed: a level won straight away with 3 stars never had its two-star
        // flag set.
        if (!kv.getBoolForKey(TwoStarFlagKey(level)) &&
            !kv.getBoolForKey(ThreeStarFlagKey(level))) {
            batch.setIntegerForKey(LevelStarsKey(level), 1);
        }
        break;
    default:
        break;
    }
}

void addNextLevelUnlock(engine::KeyValueStore::Batch& batch, int level) {
    // A key past the last level would open nothing and only clutter the store.
    if (level < kLastLevel) {
        // Winning level 149 opens 150; winning 150 adds nothing.
        batch.setBoolForKey(UnlockLevelKey(level + 1), true);
    }
}

} // namespace

int StoredStars(int level) {
    const int stars = store().getIntegerForKey(LevelStarsKey(level));
    // A stored 5 or -1 counts as no stars, so it cannot distort the total.
    return stars >= 0 && stars <= 3 ? stars : 0;
}

void RecordWin(int level, unsigned stars) {
    engine::KeyValueStore::Batch batch;
    addBestStars(batch, level, stars);
    addNextLevelUnlock(batch, level);
    store().commit(batch);
}

void RecordBestStars(int level, unsigned stars) {
    engine::KeyValueStore::Batch batch;
    addBestStars(batch, level, stars);
    store().commit(batch);
}

void UnlockNextLevel(int level) {
    engine::KeyValueStore::Batch batch;
    addNextLevelUnlock(batch, level);
    store().commit(batch);
}

bool IsLevelUnlocked(int level) {
    return store().getBoolForKey(UnlockLevelKey(level));
}

void UnlockLevel(int level) {
    store().setBoolForKey(UnlockLevelKey(level), true);
}

LeaderboardTotals ComputeLeaderboardTotals() {
    const engine::KeyValueStore& kv = store();
    LeaderboardTotals totals;
    // Both bounds are included, so the star total can reach 150 * 3 = 450 at most.
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        totals.stars += StoredStars(level);
        if (kv.getBoolForKey(UnlockLevelKey(level))) {
            ++totals.unlockedLevels;
        }
    }
    return totals;
}

void SubmitLeaderboardTotals(const LeaderboardTotals& totals) {
    NativeInterface::SubmitHighScore(totals.stars, kStarTotalLeaderboard);
    NativeInterface::SubmitHighScore(totals.unlockedLevels, kUnlockedLevelsLeaderboard);
}

} // namespace Progress

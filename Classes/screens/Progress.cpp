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

// Decided from the flags as they stand in the transaction that writes the result, so a result
// written late (held back while another process had the store) still cannot undo a better one.
void addBestStars(const engine::KeyValueStore::Values& current, engine::KeyValueStore::Batch& batch,
                  int level, unsigned stars) {
    switch (stars) {
    case 3:
        batch.setBoolForKey(ThreeStarFlagKey(level), true);
        batch.setIntegerForKey(LevelStarsKey(level), 3);
        break;
    case 2:
        if (!current.getBoolForKey(ThreeStarFlagKey(level))) {
            batch.setIntegerForKey(LevelStarsKey(level), 2);
        }
        batch.setBoolForKey(TwoStarFlagKey(level), true);
        break;
    case 1:
        if (!current.getBoolForKey(TwoStarFlagKey(level)) &&
            !current.getBoolForKey(ThreeStarFlagKey(level))) {
            batch.setIntegerForKey(LevelStarsKey(level), 1);
        }
        break;
    default:
        break;
    }
}

// Anything else in the store (written by another version, or damaged) reads as no stars.
int starsWithinRange(int stars) {
    return stars >= 0 && stars <= 3 ? stars : 0;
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
    return starsWithinRange(store().getIntegerForKey(LevelStarsKey(level)));
}

int StoredStars(const engine::KeyValueStore::Values& records, int level) {
    return starsWithinRange(records.getIntegerForKey(LevelStarsKey(level)));
}

void RecordWin(int level, unsigned stars) {
    store().commit([level, stars](const engine::KeyValueStore::Values& current,
                                  engine::KeyValueStore::Batch& writes) {
        addBestStars(current, writes, level, stars);
        addNextLevelUnlock(writes, level);
    });
}

void RecordBestStars(int level, unsigned stars) {
    store().commit([level, stars](const engine::KeyValueStore::Values& current,
                                  engine::KeyValueStore::Batch& writes) {
        addBestStars(current, writes, level, stars);
    });
}

void UnlockNextLevel(int level) {
    engine::KeyValueStore::Batch batch;
    addNextLevelUnlock(batch, level);
    store().commit(batch);
}

bool IsLevelUnlocked(int level) {
    return store().getBoolForKey(UnlockLevelKey(level));
}

bool IsLevelUnlocked(const engine::KeyValueStore::Values& records, int level) {
    return records.getBoolForKey(UnlockLevelKey(level));
}

void UnlockLevel(int level) {
    store().setBoolForKey(UnlockLevelKey(level), true);
}

engine::KeyValueStore::Values ReadRecords() {
    return store().snapshot();
}

LeaderboardTotals ComputeLeaderboardTotals() {
    return ComputeLeaderboardTotals(ReadRecords());
}

LeaderboardTotals ComputeLeaderboardTotals(const engine::KeyValueStore::Values& records) {
    LeaderboardTotals totals;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        totals.stars += StoredStars(records, level);
        if (IsLevelUnlocked(records, level)) {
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

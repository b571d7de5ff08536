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

void RecordBestStars(int level, unsigned stars) {
    engine::KeyValueStore& kv = store();
    switch (stars) {
    case 3:
        kv.setBoolForKey(ThreeStarFlagKey(level), true);
        kv.setIntegerForKey(LevelStarsKey(level), 3);
        break;
    case 2:
        if (!kv.getBoolForKey(ThreeStarFlagKey(level))) {
            kv.setIntegerForKey(LevelStarsKey(level), 2);
        }
        kv.setBoolForKey(TwoStarFlagKey(level), true);
        break;
    case 1:
        if (!kv.getBoolForKey(TwoStarFlagKey(level)) &&
            !kv.getBoolForKey(ThreeStarFlagKey(level))) {
            kv.setIntegerForKey(LevelStarsKey(level), 1);
        }
        break;
    default:
        break;
    }
}

void UnlockNextLevel(int level) {
    // A key past the last level would open nothing and only clutter the store.
    if (level < kLastLevel) {
        UnlockLevel(level + 1);
    }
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
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        totals.stars += kv.getIntegerForKey(LevelStarsKey(level));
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

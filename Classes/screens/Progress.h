#pragma once

#include "engine/storage/KeyValueStore.h"
#include "play/PlayArea.h"

#include <string>

// The player's progress as kept in the key-value store, and the two leaderboard totals made
// from it. A key never written reads false or 0, and nothing here ever lowers or clears a value:
// a worse result than the one stored leaves the record as it is.
namespace Progress {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = levelCount;

inline constexpr const char* kStarTotalLeaderboard = "ldb1";
inline constexpr const char* kUnlockedLevelsLeaderboard = "ldb2";

// "UnlockLevel%d": the level can be started from the level selection.
std::string UnlockLevelKey(int level);
// "LevelNo%d": the best star count won on the level, 1 to 3 (0 while it has none).
std::string LevelStarsKey(int level);
// "TowStarLevelNo%d" and "ThreeStarLevelNo%d": the level was once won with 2 or with 3 stars.
std::string TwoStarFlagKey(int level);
std::string ThreeStarFlagKey(int level);

// The best star count stored for `level`, 0 to 3; anything else in the store (written by
// another version, or damaged) reads as 0. Every reader of a star count goes through this.
int StoredStars(int level);
int StoredStars(const engine::KeyValueStore::Values& records, int level);

// A win of `level` with `stars`: its best stars and the next level's unlock, committed to the
// store together, so a run killed midway keeps either the old progress or all of the new. The
// best stars are decided from the flags as the store holds them when the win is written.
void RecordWin(int level, unsigned stars);

// Records a win of `level` with `stars`. The flags of earlier 2- and 3-star wins, not the stored
// count, keep a lower result from replacing a higher one. A win without stars (or with a count
// no level can give) touches no star key.
void RecordBestStars(int level, unsigned stars);

// Opens the level after `level`, on every win whatever its stars; the last level has none.
void UnlockNextLevel(int level);

bool IsLevelUnlocked(int level);
bool IsLevelUnlocked(const engine::KeyValueStore::Values& records, int level);
void UnlockLevel(int level);

// Every record read from the store in one go, for a screen that shows all the levels.
engine::KeyValueStore::Values ReadRecords();

struct LeaderboardTotals {
    int stars = 0;          // the best star counts of every level, added up
    int unlockedLevels = 0; // the levels that can be started

    bool operator==(const LeaderboardTotals&) const = default;
};

// Read afresh from the store on every call, so a result recorded a moment ago is counted.
LeaderboardTotals ComputeLeaderboardTotals();
LeaderboardTotals ComputeLeaderboardTotals(const engine::KeyValueStore::Values& records);

// The star total to "ldb1", then the unlocked count to "ldb2", changed or not.
void SubmitLeaderboardTotals(const LeaderboardTotals& totals);

} // namespace Progress

/*
 * Holds the per-level constants that sit beside the layout records, and the lookups that read
 * them. The two full tables have one entry per level and are read through isLevel(), which guards
 * the index and lets a fallback stand in for a bad number. The help pages concern few levels, so
 * they form a short list of pairs that is searched instead.
 */
#include "play/levels/LevelTables.h"

namespace {

// One-letter names keep ten levels to a row in the table below; they are local to this file.
constexpr LaunchDirection U = LaunchDirection::Up;
constexpr LaunchDirection D = LaunchDirection::Down;
constexpr LaunchDirection L = LaunchDirection::Left;
constexpr LaunchDirection R = LaunchDirection::Right;

bool isLevel(int level) {
    return level >= 1 && level <= levelCount;
}

} // namespace

// clang-format off
const std::array<LaunchDirection, levelCount> levelLaunchDirections = {
    U, L, R, D, R, U, D, R, D, L, //   1-10
    L, D, L, L, R, R, R, R, L, L, //  11-20
    R, L, U, U, L, R, D, L, U, L, //  21-30
    R, U, D, R, R, D, L, U, R, D, //  31-40
    D, R, U, L, L, R, U, L, U, D, //  41-50
    R, R, U, D, L, L, L, D, L, R, //  51-60
    D, R, D, R, R, R, D, L, L, R, //  61-70
    D, U, D, D, D, L, R, D, U, D, //  71-80
    D, D, R, D, D, R, L, R, R, L, //  81-90
    L, R, D, R, R, L, U, L, L, R, //  91-100
    D, R, U, D, R, R, U, L, U, R, // 101-110
    L, R, D, L, L, L, R, R, L, R, // 111-120
    D, D, L, D, D, D, U, D, R, R, // 121-130
    R, L, D, U, D, R, R, R, D, R, // 131-140
    R, R, D, L, R, R, L, D, R, L, // 141-150
};

// Each entry is 0, 90, -90 or 180. Dropping an entry shifts every later level by one and still
// compiles, with the last slot filled by 0; an extra entry does not compile.
const std::array<float, levelCount> levelGoalRotations = {
      0,  90,  90, -90, 180, 180, 180,   0,  90,  90, //   1-10
    -90,   0,  90,  90, 180,  90,   0,   0,  90,  90, //  11-20
     90,  90,   0,   0,   0, -90,   0, -90,  90,   0, //  21-30
      0,  90, -90, 180, -90,  90,  90,  90,   0, -90, //  31-40
     90, 180, 180, 180, 180, 180,   0,  90, -90,  90, //  41-50
      0,   0,   0,   0, 180,  90,  90, -90, 180,   0, //  51-60
    -90,   0, 180, 180,  90, 180,   0, 180,   0,   0, //  61-70
      0, 180,   0, 180,   0,   0,   0, -90,   0, -90, //  71-80
    180,  90, -90,   0,   0, 180, -90,   0, -90,  90, //  81-90
    180,   0, 180, 180, 180, 180,   0,   0,   0, 180, //  91-100
    180,  90,  90,  90, -90, 180,  90,   0, 180, 180, // 101-110
    180, 180,   0,   0, 180,  90, -90,   0, 180, 180, // 111-120
      0,   0, -90,  90,  90, -90,   0, -90,   0,   0, // 121-130
     90,  90, -90,  90,  90,   0,   0,   0,   0, -90, // 131-140
     90, 180, 180,   0,   0,   0, 180, -90,  90,  90, // 141-150
};
// clang-format on

const std::array<HelpPageLevel, 7> helpPageLevels = {{
    {8, 1},
    {41, 2},
    {46, 6},
    {56, 3},
    {66, 4},
    {76, 5},
    {96, 7},
}};

// Level 11 reads index 10, the first entry of the second row, and gives Left.
LaunchDirection launchDirectionForLevel(int level) {
    return isLevel(level) ? levelLaunchDirections[level - 1] : LaunchDirection::Down;
}

float goalRotationForLevel(int level) {
    return isLevel(level) ? levelGoalRotations[level - 1] : 0.0f;
}

// Needs no range check, because a number that matches no entry falls through to the empty result.
// Page numbers do not follow level order: level 46 gives page 6, level 56 gives page 3, and level
// 42 gives none.
std::optional<int> helpPageForLevel(int level) {
    for (const HelpPageLevel& entry : helpPageLevels) {
        if (entry.level == level) {
            return entry.page;
        }
    }
    return std::nullopt;
}

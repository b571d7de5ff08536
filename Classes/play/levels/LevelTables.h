#pragma once

#include "play/levels/LevelLayout.h"

#include <array>
#include <optional>

// The per-level facts that the set-up tail and the shot read beside the layout record. Each
// table is indexed by level - 1.

extern const std::array<LaunchDirection, levelCount> levelLaunchDirections;

// Degrees, positive clockwise, for the goal, its shadow, its lock and the lock's shadow.
extern const std::array<float, levelCount> levelGoalRotations;

// A level that opens with a one-time help page, and the number of its page (the page's store key
// and image carry that number).
struct HelpPageLevel {
    int level = 0;
    int page = 0;
};

// In the order in which the help screen tests them.
extern const std::array<HelpPageLevel, 7> helpPageLevels;

// Outside 1 to 150 the shot goes `Down`.
LaunchDirection launchDirectionForLevel(int level);

// Outside 1 to 150 the goal stays unturned.
float goalRotationForLevel(int level);

// The help page number of the level, if it has one.
std::optional<int> helpPageForLevel(int level);

#pragma once

#include "play/levels/LevelLayout.h"

// What the play area's set-up takes from the level it builds, beside the inventory that every
// level shares. The play scene reads it from the level's record and tables; the tutorial fixes
// every entry, so that nothing it builds depends on the level number.
struct LevelSetUp {
    const LevelLayout* layout = nullptr; // null: every piece stays where the inventory parked it
    LaunchDirection launchDirection = LaunchDirection::Down;
    float goalRotation = 0.0f; // degrees, positive clockwise, for the goal and its lock
    bool helpPage = false;     // the level opens with its one-time help page
    bool goalBall = true;      // the ball image that shows in a reached goal
};

// The level's own set-up, with `layout` in place of the level's record.
LevelSetUp levelSetUpFor(int level, const LevelLayout* layout);

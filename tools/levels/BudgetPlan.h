#pragma once

#include "play/levels/LevelLayout.h"

#include <vector>

// Shares out what the catalogue fixes for the whole game among the levels it does not give in
// full: the gears' swing values and how two gears pair, the opponents turned by 90 and the gate
// levels with a star on the gate. What the given records use is taken off first, and the share
// of a level never depends on which other levels are designed yet, so levels designed from
// their shares in any order meet every total.
namespace leveltools {

struct PlannedGear {
    GearSlot slot = GearSlot::First;
    bool swings = true;
    SwingAxis axis = SwingAxis::Y;
    float distance = 250.0f; // signed: the sign of the first step
    float stepDuration = 1.0f;
    float startHeight = 354.0f; // for a swing along y
};

struct LevelShare {
    std::vector<PlannedGear> gears;
    std::vector<bool> opponentTurned; // in the order the level places its opponents
    bool starOnGate = false;
};

// The share of a level that the catalogue does not give in full.
LevelShare shareOf(int level);

} // namespace leveltools

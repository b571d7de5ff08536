#pragma once

#include "play/levels/LevelLayout.h"

#include <vector>

// Shares out what the catalogue fixes for the whole game among the levels that have no record
// yet: the gears' swing values and how two gears pair, the opponents turned by 90 and the gate
// levels with a star on the gate. What the records present use is taken off first, so levels
// designed from their shares meet every total. Levels designed side by side must take their
// shares from the same records.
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

// The share of a level without a record, from the records present now; a level with a record
// keeps what its record uses, so that designing it again leaves every total as it is.
LevelShare shareOf(int level);

} // namespace leveltools

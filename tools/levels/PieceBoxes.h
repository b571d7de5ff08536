#pragma once

#include "play/levels/LevelLayout.h"

#include <string>
#include <vector>

// Where a level's pieces show at its start, and the rules their images keep: inside the play
// area clear of the heads-up display, none over another where the rules do not put them
// together, no gear reaching the resting ball.
namespace leveltools {

// Pieces whose images overlap where the rules do not put them together; empty when none do.
std::vector<std::string> overlappingPieces(int level, const LevelLayout& layout);

// Where a gear stands over other pieces: its image on another's (a gear's too) at the level's
// start, or its sweep hiding the goal, the key, the switch or a star entirely. Empty when it
// never does. The play scene's images decide in the end (`gearsHiding`); this is the quick
// version a search runs at every step.
std::vector<std::string> gearsOutOfSight(int level, const LevelLayout& layout);

} // namespace leveltools

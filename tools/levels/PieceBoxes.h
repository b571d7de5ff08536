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

} // namespace leveltools

#pragma once

#include "play/levels/LevelLayout.h"

#include <optional>
#include <random>

// A rework that keeps its source's board: level 123 is level 83 with three of its placements
// changed, the magnet added and the goal group shrunk, the same board played from the other side.
namespace leveltools {

// The source with the magnet on a free cell of the lattice, the level's own goal scales, the
// ball moved to a free cell from which the level's shot meets a player first (clear of the
// gears), and two of the stars, the toggle switch and the key moved to other free cells. None
// when the lattice has no room for one of them.
std::optional<LevelLayout> nearCopy(int level, const LevelLayout& source, std::mt19937& random);

} // namespace leveltools

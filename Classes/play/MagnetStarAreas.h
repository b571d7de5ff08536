#pragma once

#include "engine/math/Vec2.h"

#include <array>
#include <optional>

// What picking up the magnet does on a level besides taking the magnet away: on some levels it
// gives each star a second pick-up area at a fixed point, on others it puts the key's second
// pick-up area onto the key (made a little larger first on most of them). Only the levels whose
// layout places a magnet have a row; every other level gets nothing.
enum class KeyAreaChange {
    Unchanged,
    OntoKey,       // the area takes the key's position, scale unchanged
    ScaledOntoKey, // scale 1.1 on both axes, then the key's position
};

struct MagnetEffect {
    // Positions of the second areas of stars 1, 2 and 3, in design units.
    std::optional<std::array<engine::Vec2, 3>> starAreas{};
    KeyAreaChange keyArea = KeyAreaChange::Unchanged;
};

// The effect on `level`; a level without a magnet gets the empty effect.
MagnetEffect magnetStarAreas(int level);

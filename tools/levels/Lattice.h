#pragma once

#include "LevelRun.h"

#include "play/levels/LevelLayout.h"

#include <optional>
#include <vector>

// The lattice a designed level's pieces stand on, and the walk of a ball along it: far enough
// apart that no two images overlap and that a ball on one row or column passes clear of the
// pieces on the next.
namespace leveltools {

inline constexpr int latticeColumns = 8;
inline constexpr int latticeRows = 6;
inline constexpr float latticeX[latticeColumns] = {100, 220, 340, 460, 580, 700, 820, 940};
inline constexpr float latticeY[latticeRows] = {80, 190, 300, 410, 520, 630};

// A place on the lattice: column i, row j, counted from the bottom left.
struct Cell {
    int i = 0;
    int j = 0;
    bool operator==(const Cell&) const = default;
};

// The lattice a proposal lays its pieces on: the usual one, or for a rework of a level given in
// full, one made of its source's own rows and columns.
struct Lattice {
    std::vector<float> xs{std::begin(latticeX), std::end(latticeX)};
    std::vector<float> ys{std::begin(latticeY), std::end(latticeY)};
};

// Values at least `gap` apart, taken from `wanted` first and then from `usual` where the gaps
// between them are wide.
std::vector<float> spacedValues(std::vector<float> wanted, const float* usual, int count, float lo,
                                float hi, float gap);

// The source's own rows and columns (of its ball, players, obstacles and opponents), filled in
// from the usual lattice where they leave room.
Lattice latticeFrom(const LevelLayout& source);

// The ball and every player in play stand on the usual lattice.
bool onLattice(const LevelLayout& layout);

// The next cell in `heading`; a ball without one stays.
Cell step(Cell cell, Heading heading);

// A player's rotation that sends a ball heading `in` on to `out`; none when no quarter turn does.
std::optional<float> rotationTurning(Heading in, Heading out);

} // namespace leveltools

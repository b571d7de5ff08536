// The lattice the design aid lays a level on, and the ball's walk along it.

#include "Lattice.h"

#include "play/levels/LevelRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace leveltools;

TEST(Lattice, AStepGoesOneCellTheWayTheBallHeads) {
    const Cell c{3, 2};
    EXPECT_EQ(step(c, Heading::Up), (Cell{3, 3}));
    EXPECT_EQ(step(c, Heading::Down), (Cell{3, 1}));
    EXPECT_EQ(step(c, Heading::Right), (Cell{4, 2}));
    EXPECT_EQ(step(c, Heading::Left), (Cell{2, 2}));
    EXPECT_EQ(step(c, Heading::None), c);
}

// The game's own turn table answers: the first rotation of the cycle that does it.
TEST(Lattice, TheRotationTurningABallIsTheGamesOwn) {
    EXPECT_EQ(rotationTurning(Heading::Up, Heading::Right), 135.0f);
    EXPECT_EQ(rotationTurning(Heading::Up, Heading::Left), 225.0f);
    EXPECT_EQ(rotationTurning(Heading::Up, Heading::Down), 315.0f); // sent back
    EXPECT_EQ(rotationTurning(Heading::Up, Heading::Up), std::nullopt);
}

// Level 1 stands off the usual lattice: its own rows and columns come first, the usual ones
// fill in where they keep 100 apart from them.
TEST(Lattice, ALevelOffTheLatticeGivesItsOwnRowsAndColumns) {
    EXPECT_FALSE(onLattice(level001));
    const Lattice lattice = latticeFrom(level001);
    EXPECT_EQ(lattice.xs, (std::vector<float>{100, 220, 375, 580, 700, 820, 940}));
    EXPECT_EQ(lattice.ys, (std::vector<float>{120, 300, 488, 630}));

    LevelLayout onIt = level001;
    onIt.ball = {340, 80};
    onIt.players = {{0, {460, 410}, 315}, {1, {100, parkedPlayerMinHeight}, 135}};
    EXPECT_TRUE(onLattice(onIt));
}

// 180 is too close to 150 and 1000 out of range; of the usual values 100 is too close to 150,
// and the rest keep the gap to everything taken before them.
TEST(Lattice, SpacedValuesKeepTheirGapAndTheirRange) {
    const float usual[] = {100, 270, 500, 620};
    EXPECT_EQ(spacedValues({150, 180, 390, 1000}, usual, 4, 100, 500, 100),
              (std::vector<float>{150, 270, 390, 500, 620}));
}

} // namespace

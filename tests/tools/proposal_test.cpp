// The board a designed level is put together on: what it starts with still to place, where its
// cells stand, and which of them a piece may take.

#include "Proposal.h"

#include "play/levels/LevelRecords.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using namespace leveltools;

Lattice latticeOf(std::vector<float> xs, std::vector<float> ys) {
    Lattice lattice;
    lattice.xs = std::move(xs);
    lattice.ys = std::move(ys);
    return lattice;
}

// A parked player never comes onto the board, and only the blocks a level lists are placed.
TEST(Proposal, StartsWithWhatTheCatalogueLeavesToPlace) {
    struct Case {
        int level;
        std::vector<int> players;
        int obstacles;
        std::vector<ReverserKind> reversers;
    };
    const std::vector<Case> cases = {
        {2, {0, 1, 2}, 0, {}},
        {11, {1, 2, 3, 4, 5}, 0, {ReverserKind::Block1}},                       // 0 and 6 parked
        {13, {1, 2, 3, 4, 5}, 0, {ReverserKind::Block1, ReverserKind::Block2}}, // 0 and 6 parked
        {30, {0, 1, 2, 3}, 4, {}},
    };
    std::mt19937 random(1);
    for (const Case& c : cases) {
        const Proposal p(c.level, random);
        EXPECT_EQ(p.freePlayers, c.players) << c.level;
        EXPECT_EQ(p.obstaclesLeft, c.obstacles) << c.level;
        EXPECT_EQ(p.reversers, c.reversers) << c.level;
        ASSERT_EQ(p.columnCount(), latticeColumns);
        ASSERT_EQ(p.rowCount(), latticeRows);
        for (int i = 0; i < p.columnCount(); ++i) {
            for (int j = 0; j < p.rowCount(); ++j) {
                EXPECT_EQ(p.content({i, j}), Content::Empty) << c.level << " " << i << "," << j;
            }
        }
    }
}

// Level 1 stands off the usual lattice: reworked, its pieces keep their places only on a
// lattice of its own rows and columns.
TEST(Proposal, AReworkOfABoardOffTheLatticeFindsItsSourcesCells) {
    std::mt19937 random(1);
    EXPECT_FALSE(Proposal(2, random).cellOf(level001.ball).has_value());
    const Proposal rework(2, random, &level001);
    EXPECT_TRUE(rework.cellOf(level001.ball).has_value());
    EXPECT_TRUE(rework.cellOf(level001.players[0].position).has_value());

    const Proposal usual(3, random, &level002);
    EXPECT_EQ(usual.lattice.xs, Lattice{}.xs);
    EXPECT_EQ(usual.lattice.ys, Lattice{}.ys);
}

// A gate or a key on a cell the ball crosses twice would be met twice: only cells crossed once
// and holding nothing else count, and none beside a goal turned across (level 2's).
TEST(Proposal, TheCellsCrossedOnceAreThoseTheBallPassesOnlyOnce) {
    std::mt19937 random(1);
    Proposal p(2, random, latticeOf({100, 220, 340, 460}, {80, 190}));
    // Right from the ball at (0, 0), back from a reverser at (3, 0): (2, 0) is crossed twice.
    p.ball = {0, 0};
    p.set(p.ball, Content::Ball);
    p.trail = {{1, 0}, {2, 0}, {3, 0}, {2, 0}};
    p.set({1, 0}, Content::Path);
    p.set({2, 0}, Content::Path);
    p.set({3, 0}, Content::Reverser);
    EXPECT_EQ(p.crossingsBefore({2, 0}, 3), 1);
    EXPECT_EQ(p.crossingsBefore({2, 0}, 4), 2);
    EXPECT_EQ(p.singleCrossings(), (std::vector<std::size_t>{0}));

    p.goalCell = Cell{1, 1};
    p.set(*p.goalCell, Content::Goal);
    EXPECT_TRUE(p.besideTurnedGoal({1, 0}));
    EXPECT_TRUE(p.singleCrossings().empty());
}

// The only empty cell left is the one beside the turned goal: no piece fits there.
TEST(Proposal, AFreeCellIsEmptyAndClearOfATurnedGoal) {
    std::mt19937 random(3);
    Proposal p(2, random, latticeOf({100, 220}, {80, 190}));
    p.set({0, 0}, Content::Ball);
    p.goalCell = Cell{1, 1};
    p.set(*p.goalCell, Content::Goal);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(p.freeCellOffPath(), (Cell{0, 1}));
    }
    p.set({0, 1}, Content::Path);
    EXPECT_EQ(p.freeCellOffPath(), std::nullopt);
}

} // namespace

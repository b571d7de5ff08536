// The ball's route a proposal walks before its other pieces: on the lattice, one cell at a
// time, turned only by the pieces it places or meets, and into the goal's open side.

#include "Checker.h"
#include "PiecePlacing.h"
#include "RouteWalk.h"

#include "play/levels/LevelTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace leveltools;

Lattice latticeOf(int columns, int rows) {
    Lattice lattice;
    lattice.xs.assign(std::begin(latticeX), std::begin(latticeX) + columns);
    lattice.ys.assign(std::begin(latticeY), std::begin(latticeY) + rows);
    return lattice;
}

std::string where(Cell c) {
    return "(" + std::to_string(c.i) + ", " + std::to_string(c.j) + ")";
}

Heading headingBetween(Cell from, Cell to) {
    for (Heading h : {Heading::Up, Heading::Down, Heading::Left, Heading::Right}) {
        if (step(from, h) == to) {
            return h;
        }
    }
    return Heading::None;
}

bool trailOnTheLattice(const Proposal& p) {
    return std::all_of(p.trail.begin(), p.trail.end(), [&](Cell c) { return p.onBoard(c); });
}

// Follows the trail from the ball: what a ball doing what the route says would do wrong.
std::vector<std::string> routeFaults(const Proposal& p) {
    std::vector<std::string> faults;
    Cell from = p.ball;
    Heading heading = headingOf(launchDirectionForLevel(p.level));
    // A piece placed where the route passed before is one the route turns on when it gets
    // there again: every piece it crosses turns or sends it back at least once.
    std::vector<Cell> piecesCrossed, piecesTurningIt;
    for (std::size_t t = 0; t < p.trail.size(); ++t) {
        const Cell c = p.trail[t];
        const Heading move = headingBetween(from, c);
        if (!p.onBoard(c) || move == Heading::None) {
            faults.push_back("jumps or leaves the lattice to " + where(c));
            return faults;
        }
        if (t == 0 && move != heading) {
            faults.push_back("not launched the level's way");
        }
        if (t > 0 && move != heading) {
            const Content k = p.content(from);
            const bool turned = k == Content::Player && move != reversed(heading);
            const bool sentBack = k == Content::Reverser && move == reversed(heading);
            if (!turned && !sentBack) {
                faults.push_back("changes its way with nothing to change it at " + where(from));
            }
            piecesTurningIt.push_back(from);
        }
        if (p.content(c) == Content::Player || p.content(c) == Content::Reverser) {
            piecesCrossed.push_back(c);
        }
        if (c == p.ball) {
            faults.push_back("runs into the ball at " + where(c));
        }
        heading = move;
        from = c;
    }
    if (!p.goalCell || !(from == *p.goalCell) || p.at(from) != p.layout.goal) {
        faults.push_back("does not end in the goal");
    }
    if (heading != openSideHeading(goalRotationForLevel(p.level))) {
        faults.push_back("enters the goal from behind or the side");
    }
    for (const Cell c : piecesCrossed) {
        if (std::find(piecesTurningIt.begin(), piecesTurningIt.end(), c) == piecesTurningIt.end()) {
            faults.push_back("runs straight through the piece at " + where(c));
        }
    }
    for (const RouteTurn& turn : p.routeTurns) {
        if (p.content(turn.cell) != Content::Player || !rotationTurning(turn.in, turn.out)) {
            faults.push_back("a turn no player there can make at " + where(turn.cell));
        }
    }
    return faults;
}

// Levels of each kind of route: players only with the goal turned across (2), blocks and
// parked players (13), obstacles (30), gears (61), and a rework keeping some of its source's
// obstacles (118 on 88's board).
TEST(RouteWalk, EveryRouteWalkedFollowsTheRulesOfTheBall) {
    struct Case {
        int level;
        int source;
    };
    for (const Case c : {Case{2, 0}, Case{13, 0}, Case{30, 0}, Case{61, 0}, Case{118, 88}}) {
        const LevelLayout* source = c.source != 0 ? findLevelLayout(c.source) : nullptr;
        int walked = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            std::mt19937 random(seed);
            Proposal p(c.level, random, source);
            if (!placeBall(p)) {
                continue;
            }
            keepSourceObstacles(p);
            const bool ok = walkRoute(p);
            EXPECT_TRUE(trailOnTheLattice(p)) << c.level << " seed " << seed;
            if (!ok) {
                continue;
            }
            ++walked;
            EXPECT_EQ(routeFaults(p), std::vector<std::string>{}) << c.level << " seed " << seed;
            EXPECT_GE(p.path.size(), 3u) << c.level << " seed " << seed;
        }
        EXPECT_GT(walked, 0) << c.level;
    }
}

// Level 2 launches left: on two columns only a ball in the right one has room to go.
TEST(RouteWalk, TheBallNeverLaunchesOffTheLattice) {
    int placed = 0, refused = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        Proposal p(2, random, latticeOf(2, 2));
        if (placeBall(p)) {
            ++placed;
            EXPECT_EQ(p.ball.i, 1) << seed;
            EXPECT_EQ(p.content(p.ball), Content::Ball);
            EXPECT_EQ(p.layout.ball, p.at(p.ball));
        } else {
            ++refused;
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    EXPECT_EQ(p.content({i, j}), Content::Empty) << seed;
                }
            }
        }
    }
    EXPECT_GT(placed, 0);
    EXPECT_GT(refused, 0);
}

// Level 1: shot up, one player, the goal open to the right. On four by four cells the only
// route goes straight up to the player, which turns it right along its row into the goal.
TEST(RouteWalk, OnASmallBoardTheOnePlayerTurnsTheBallIntoTheGoal) {
    int walked = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        Proposal p(1, random, latticeOf(4, 4));
        if (!placeBall(p) || !walkRoute(p)) {
            continue;
        }
        ++walked;
        EXPECT_EQ(routeFaults(p), std::vector<std::string>{}) << seed;
        ASSERT_EQ(p.routeTurns.size(), 1u) << seed;
        const RouteTurn turn = p.routeTurns.front();
        EXPECT_EQ(turn.cell.i, p.ball.i) << seed;
        EXPECT_GT(turn.cell.j, p.ball.j) << seed;
        EXPECT_EQ(turn.in, Heading::Up);
        EXPECT_EQ(turn.out, Heading::Right);
        ASSERT_EQ(p.layout.players.size(), 1u);
        EXPECT_EQ(p.layout.players[0].position, p.at(turn.cell));
        EXPECT_TRUE(p.freePlayers.empty());
        ASSERT_TRUE(p.goalCell.has_value());
        EXPECT_EQ(p.goalCell->j, turn.cell.j) << seed;
        EXPECT_GT(p.goalCell->i, turn.cell.i) << seed;
    }
    EXPECT_GT(walked, 0);
}

// The same level with a reverser standing at the top of the ball's column: a route that runs
// into it comes back down the column, where a player turns it towards the goal.
TEST(RouteWalk, AReverserInTheWaySendsTheBallBack) {
    int sentBack = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        Proposal p(1, random, latticeOf(3, 4));
        p.ball = {0, 0};
        p.set(p.ball, Content::Ball);
        p.set({0, 3}, Content::Reverser);
        if (!walkRoute(p)) {
            continue;
        }
        EXPECT_EQ(routeFaults(p), std::vector<std::string>{}) << seed;
        sentBack += std::count(p.trail.begin(), p.trail.end(), Cell{0, 3});
    }
    EXPECT_GT(sentBack, 0);
}

// On three by three cells the same route reaches the goal past two cells at most: too few
// for three stars, so no walk is kept however it goes.
TEST(RouteWalk, ARouteTooShortForThreeStarsIsRefused) {
    int reachedTheGoal = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        Proposal p(1, random, latticeOf(3, 3));
        if (!placeBall(p)) {
            continue;
        }
        EXPECT_FALSE(walkRoute(p)) << seed;
        reachedTheGoal += p.goalCell ? 1 : 0;
    }
    EXPECT_GT(reachedTheGoal, 0);
}

// Level 2's goal opens downward: on one row no player has room to turn the ball, and the
// walk gives up without leaving the row.
TEST(RouteWalk, AWalkWithNoRoomToTurnGivesUpOnTheLattice) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        Proposal p(2, random, latticeOf(5, 1));
        if (!placeBall(p)) {
            continue;
        }
        EXPECT_FALSE(walkRoute(p)) << seed;
        EXPECT_TRUE(trailOnTheLattice(p)) << seed;
        EXPECT_FALSE(p.goalCell.has_value()) << seed;
    }
}

} // namespace

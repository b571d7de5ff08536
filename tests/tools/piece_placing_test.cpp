// The pieces a proposal places around its route: each on a cell of its own, the ones the ball
// passes through where the route gets to them in the right order, and the rest off the route.

#include "Designer.h"
#include "PiecePlacing.h"

#include "play/PlayArea.h"
#include "play/levels/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace leveltools;
using engine::Vec2;

struct Piece {
    std::string what;
    Vec2 at;
};

// Everything that stands on a cell of the lattice: all but the stars, the gears and the parked
// players.
std::vector<Piece> piecesOn(const LevelLayout& layout) {
    std::vector<Piece> pieces = {{"ball", layout.ball}, {"goal", layout.goal}};
    for (const PlayerPlacement& p : layout.players) {
        if (!isParkedPlayerPlace(p.position)) {
            pieces.push_back({"player " + std::to_string(p.index), p.position});
        }
    }
    for (const ObstaclePlacement& o : layout.obstacles) {
        pieces.push_back({"obstacle " + std::to_string(o.index), o.position});
    }
    for (const OpponentPlacement& o : layout.opponents) {
        pieces.push_back({"opponent " + std::to_string(o.index), o.position});
    }
    const auto add = [&](const char* what, const std::optional<Vec2>& at) {
        if (at) {
            pieces.push_back({what, *at});
        }
    };
    add("block 1", layout.block1);
    add("block 2", layout.block2 ? std::optional<Vec2>(layout.block2->position) : std::nullopt);
    add("gate", layout.gate ? std::optional<Vec2>(layout.gate->gate) : std::nullopt);
    add("toggle switch",
        layout.gate ? std::optional<Vec2>(layout.gate->toggleSwitch) : std::nullopt);
    add("key", layout.key);
    add("blocker", layout.blocker);
    add("magnet", layout.magnet);
    return pieces;
}

using Faults = std::vector<std::string>;

// Two pieces on one cell, a piece off the lattice, a star on a piece other than the gate.
void addSharedCells(Faults& faults, const Proposal& p, const LevelLayout& layout) {
    std::map<std::pair<float, float>, std::string> taken;
    for (const Piece& piece : piecesOn(layout)) {
        if (!p.cellOf(piece.at)) {
            faults.push_back(piece.what + " off the lattice");
        }
        const auto [it, fresh] = taken.insert({{piece.at.x, piece.at.y}, piece.what});
        if (!fresh) {
            faults.push_back(piece.what + " on " + it->second);
        }
    }
    for (const Vec2& star : layout.stars) {
        const auto on = taken.find({star.x, star.y});
        const bool onTheGate = layout.gate && star == layout.gate->gate;
        if (on != taken.end() && !onTheGate) {
            faults.push_back("a star on " + on->second);
        }
    }
}

template <typename List> std::set<int> indicesOf(const List& list) {
    std::set<int> indices;
    for (const auto& entry : list) {
        indices.insert(entry.index);
    }
    return indices;
}

// Every player, obstacle and opponent the catalogue asks for, each number once.
void addMissingPieces(Faults& faults, const Proposal& p, const LevelLayout& layout) {
    const Composition wanted = compositionOfLevel(p.level);
    const auto parked = static_cast<std::size_t>(
        std::count_if(parkedPlayers.begin(), parkedPlayers.end(),
                      [&](const ParkedPlayer& player) { return player.level == p.level; }));
    const std::set<int> players = indicesOf(layout.players);
    const std::set<int> obstacles = indicesOf(layout.obstacles);
    const std::set<int> opponents = indicesOf(layout.opponents);
    if (players.size() != layout.players.size() ||
        layout.players.size() != static_cast<std::size_t>(wanted.players) + parked) {
        faults.push_back("players missing or numbered twice");
    }
    if (obstacles.size() != static_cast<std::size_t>(wanted.obstacles) ||
        layout.obstacles.size() != obstacles.size() ||
        (!obstacles.empty() && *obstacles.rbegin() >= wanted.obstacles)) {
        faults.push_back("obstacles missing or numbered twice");
    }
    if (opponents.size() != static_cast<std::size_t>(wanted.opponents) ||
        layout.opponents.size() != opponents.size()) {
        faults.push_back("opponents missing or numbered twice");
    }
}

// Off the route stand the players it does not turn on and the opponents; on it, crossed once,
// what the ball passes through, the toggle switch before the gate.
void addPiecesOnOrOffTheRoute(Faults& faults, const Proposal& p, const LevelLayout& layout) {
    const auto crossings = [&](Vec2 at) {
        return std::count_if(p.trail.begin(), p.trail.end(), [&](Cell c) { return p.at(c) == at; });
    };
    for (const PlayerPlacement& player : layout.players) {
        const bool turns =
            std::any_of(p.routeTurns.begin(), p.routeTurns.end(),
                        [&](const RouteTurn& t) { return p.at(t.cell) == player.position; });
        if (!turns && crossings(player.position) > 0) {
            faults.push_back("player " + std::to_string(player.index) + " on the route");
        }
    }
    for (const OpponentPlacement& o : layout.opponents) {
        if (crossings(o.position) > 0) {
            faults.push_back("opponent " + std::to_string(o.index) + " on the route");
        }
    }
    for (const auto& [what, at] :
         {std::pair{"key", layout.key}, std::pair{"blocker", layout.blocker},
          std::pair{"magnet", layout.magnet}}) {
        if (at && crossings(*at) != 1) {
            faults.push_back(std::string(what) + " not crossed once");
        }
    }
    if (layout.gate) {
        const auto first = [&](Vec2 at) {
            return std::find_if(p.trail.begin(), p.trail.end(),
                                [&](Cell c) { return p.at(c) == at; });
        };
        if (crossings(layout.gate->gate) != 1 || crossings(layout.gate->toggleSwitch) != 1 ||
            first(layout.gate->toggleSwitch) > first(layout.gate->gate)) {
            faults.push_back("the gate not crossed once after its switch");
        }
    }
}

Faults placingFaults(const Proposal& p, const LevelLayout& layout) {
    Faults faults;
    addSharedCells(faults, p, layout);
    addMissingPieces(faults, p, layout);
    addPiecesOnOrOffTheRoute(faults, p, layout);
    for (const GearPlacement& gear : layout.gears) {
        if (!insidePlayArea(gear.position)) {
            faults.push_back("a gear outside the play area");
        }
    }
    return faults;
}

// A level of each family: players only (2), blocks (13), obstacles (30), gears and a gate
// (61), parked players, opponents and a key (86), a blocker (100), and a rework on its
// source's board with a magnet (118 on 88's).
TEST(PiecePlacing, EveryProposalPutsEachPieceOnACellOfItsOwn) {
    struct Case {
        int level;
        int source;
    };
    for (const Case c : {Case{2, 0}, Case{13, 0}, Case{30, 0}, Case{61, 0}, Case{86, 0},
                         Case{100, 0}, Case{118, 88}}) {
        const LevelLayout* source = c.source != 0 ? findLevelLayout(c.source) : nullptr;
        int built = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::mt19937 random(seed);
            Proposal p(c.level, random, source);
            const std::optional<LevelLayout> layout = proposeLayout(p);
            if (!layout) {
                continue;
            }
            ++built;
            EXPECT_EQ(placingFaults(p, *layout), Faults{}) << c.level << " seed " << seed;
        }
        EXPECT_GT(built, 0) << c.level;
    }
}

Lattice latticeOf(int columns, int rows) {
    Lattice lattice;
    lattice.xs.assign(std::begin(latticeX), std::begin(latticeX) + columns);
    lattice.ys.assign(std::begin(latticeY), std::begin(latticeY) + rows);
    return lattice;
}

// A route laid by hand on a small board: the ball, then the cells the ball crosses in order,
// made `Path`, the last holding the goal.
void layRoute(Proposal& p, Cell ball, const std::vector<Cell>& route) {
    p.ball = ball;
    p.set(ball, Content::Ball);
    p.layout.ball = p.at(ball);
    for (const Cell c : route) {
        p.trail.push_back(c);
        if (p.content(c) == Content::Empty) {
            p.set(c, Content::Path);
            p.path.push_back(c);
        }
    }
    p.goalCell = route.back();
    p.set(route.back(), Content::Goal);
    p.path.pop_back();
    p.layout.goal = p.at(route.back());
}

// Along the bottom row from the ball at the left to the goal at the right.
const std::vector<Cell> alongTheRow = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};

// A cell of the route that a player has taken since the route crossed it holds no star.
TEST(PiecePlacing, TheStarsStandOnTheRouteWhereNoPieceStands) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 random(seed);
        Proposal p(1, random, latticeOf(6, 1));
        layRoute(p, {0, 0}, alongTheRow);
        p.set({2, 0}, Content::Player);
        placeStars(p);
        std::set<std::pair<float, float>> stars;
        for (const Vec2& star : p.layout.stars) {
            stars.insert({star.x, star.y});
        }
        const std::set<std::pair<float, float>> free = {
            {latticeX[1], latticeY[0]}, {latticeX[3], latticeY[0]}, {latticeX[4], latticeY[0]}};
        EXPECT_EQ(stars, free) << seed;
    }
}

// The gate is only open when the ball gets there if the ball has crossed its switch first.
TEST(PiecePlacing, TheGateStandsOnTheRouteAfterItsSwitch) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        Proposal p(61, random, latticeOf(6, 1));
        layRoute(p, {0, 0}, alongTheRow);
        ASSERT_TRUE(placeGate(p, true)) << seed;
        const Cell gate = *p.cellOf(p.layout.gate->gate);
        const Cell toggle = *p.cellOf(p.layout.gate->toggleSwitch);
        EXPECT_LT(toggle.i, gate.i) << seed;
        EXPECT_LT(gate.i, 5) << seed; // not on the goal
        EXPECT_EQ(std::count(p.layout.stars.begin(), p.layout.stars.end(), p.layout.gate->gate), 1)
            << seed;
    }
    // One cell crossed once leaves no room for both.
    std::mt19937 random(1);
    Proposal p(61, random, latticeOf(6, 1));
    layRoute(p, {0, 0}, {{1, 0}, {2, 0}});
    EXPECT_FALSE(placeGate(p, false));
    EXPECT_FALSE(p.layout.gate.has_value());
    EXPECT_EQ(p.content({1, 0}), Content::Path);
}

// The key goes where the route gets before the simpler route leaves it, when it can.
TEST(PiecePlacing, APieceOnTheRouteComesBeforeTheGivenPoint) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        Proposal p(66, random, latticeOf(6, 1));
        layRoute(p, {0, 0}, alongTheRow);
        ASSERT_TRUE(placeOnRoute(p, p.layout.key, std::nullopt, std::size_t{2})) << seed;
        EXPECT_LE(p.cellOf(*p.layout.key)->i, 2) << seed;
        EXPECT_EQ(p.content(*p.cellOf(*p.layout.key)), Content::Kept);
    }
    std::mt19937 random(1);
    Proposal p(66, random, latticeOf(6, 1));
    layRoute(p, {0, 0}, alongTheRow);
    EXPECT_FALSE(placeOnRoute(p, p.layout.key, std::nullopt, std::size_t{0}));
    EXPECT_FALSE(p.layout.key.has_value());
}

// Up from the ball, turned right at (1, 2) into the goal: the player's other turns lead left
// to (0, 2) and on up to (1, 3), where a player makes turning it the other way a choice.
TEST(PiecePlacing, ADecoyPlayerStandsWhereAWrongTurnLeads) {
    std::set<std::pair<int, int>> places;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        Proposal p(2, random, latticeOf(4, 4));
        layRoute(p, {1, 0}, {{1, 1}, {1, 2}, {2, 2}, {3, 2}});
        p.set({1, 2}, Content::Player);
        p.layout.players.push_back({0, p.at({1, 2}), 135.0f});
        p.freePlayers.erase(p.freePlayers.begin());
        p.routeTurns.push_back({{1, 2}, Heading::Up, Heading::Right});
        ASSERT_TRUE(placeDecoyPlayer(p)) << seed;
        const PlayerPlacement& decoy = p.layout.players[1];
        EXPECT_EQ(decoy.index, 1);
        const Cell c = *p.cellOf(decoy.position);
        places.insert({c.i, c.j});
    }
    EXPECT_EQ(places, (std::set<std::pair<int, int>>{{0, 2}, {1, 3}}));
}

// A full board has no place for another player: the proposal fails rather than stack it.
TEST(PiecePlacing, NoPieceGoesOnAFullBoard) {
    std::mt19937 random(1);
    Proposal p(2, random, latticeOf(3, 1));
    layRoute(p, {0, 0}, {{1, 0}, {2, 0}});
    EXPECT_FALSE(placeDecoyPlayer(p));
    EXPECT_TRUE(p.layout.players.empty());
    EXPECT_EQ(p.freePlayers.size(), 3u);
    EXPECT_FALSE(placeOpponent(p, 0, false));
    EXPECT_TRUE(p.layout.opponents.empty());
}

// A rework keeps its source's obstacles where they stood, each with its own number, since a
// kept placement counts by piece and number; its others go where there is room.
TEST(PiecePlacing, AReworkPutsItsReversersWhereItsSourceHadObstacles) {
    LevelLayout source;
    source.ball = {latticeX[2], latticeY[1]};
    source.obstacles = {{2, {latticeX[0], latticeY[0]}, std::nullopt},
                        {0, {latticeX[1], latticeY[1]}, std::nullopt},
                        {3, source.ball, std::nullopt}};
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 random(seed);
        Proposal p(30, random, latticeOf(3, 2), &source);
        p.ball = {2, 1};
        p.set(p.ball, Content::Ball);
        while (p.obstaclesLeft > 0) {
            ASSERT_TRUE(placeReverserOffRoute(p)) << seed;
        }
        std::map<int, std::pair<float, float>> obstacles;
        for (const ObstaclePlacement& o : p.layout.obstacles) {
            obstacles[o.index] = {o.position.x, o.position.y};
        }
        ASSERT_EQ(obstacles.size(), 4u) << seed;
        EXPECT_EQ(obstacles[2], (std::pair{latticeX[0], latticeY[0]})) << seed;
        EXPECT_EQ(obstacles[0], (std::pair{latticeX[1], latticeY[1]})) << seed;
        EXPECT_NE(obstacles[3], (std::pair{source.ball.x, source.ball.y})) << seed;
        EXPECT_EQ(obstacles.rbegin()->first, 3) << seed;
    }
}

// A gear swings along a line the route crosses, and never along the ball's, which it would
// knock out of its resting place. The route goes up from the ball and right along the row above.
TEST(PiecePlacing, AGearSwingsAcrossTheRouteClearOfTheRestingBall) {
    PlannedGear alongY;
    alongY.axis = SwingAxis::Y;
    PlannedGear alongX;
    alongX.axis = SwingAxis::X;
    alongX.slot = GearSlot::Second;
    std::set<float> columns;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        Proposal p(61, random, latticeOf(4, 2));
        layRoute(p, {0, 0}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
        ASSERT_TRUE(placeGear(p, alongY)) << seed;
        ASSERT_TRUE(placeGear(p, alongX)) << seed;
        columns.insert(p.layout.gears[0].position.x);
        EXPECT_EQ(p.layout.gears[0].position.y, alongY.startHeight);
        EXPECT_EQ(p.layout.gears[1].position.y, latticeY[1]) << seed;
    }
    EXPECT_EQ(columns, (std::set<float>{latticeX[1], latticeX[2], latticeX[3]}));
    // A route along the ball's own row alone leaves a gear swinging along x no row.
    std::mt19937 random(1);
    Proposal p(61, random, latticeOf(4, 2));
    layRoute(p, {0, 0}, {{1, 0}, {2, 0}, {3, 0}});
    EXPECT_FALSE(placeGear(p, alongX));
    EXPECT_TRUE(p.layout.gears.empty());
}

} // namespace

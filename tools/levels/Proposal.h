#pragma once

#include "Lattice.h"
#include "LevelRun.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelLayout.h"

#include <cstddef>
#include <optional>
#include <random>
#include <set>
#include <vector>

// A designed board being put together: the lattice its pieces stand on and what holds each of
// its cells, the route the ball takes across it, the pieces the level has still to place and
// the layout made so far. The route walk lays the route; the piece placing adds the rest.
namespace leveltools {

// What holds a cell. `Path`: the route crosses it and nothing stands there; `Kept`: a piece the
// ball passes through or picks up on the route (gate, toggle switch, key, blocker, magnet).
enum class Content { Empty, Path, Ball, Player, Reverser, Goal, Star, Kept };

// The pieces that send the ball back the way it came.
enum class ReverserKind { Obstacle, Block1, Block2 };

// A player the route turns on, with the headings the ball comes in and goes out with.
struct RouteTurn {
    Cell cell;
    Heading in = Heading::None;
    Heading out = Heading::None;
};

// The lattice a proposal for a rework of `source` lays its pieces on: the source's own rows
// and columns where it stands off the usual lattice.
Lattice latticeFor(const LevelLayout* source);

struct Proposal {
    // What the catalogue fixes for `level` is still to place: its players inside the play area,
    // its obstacles and its blocks. A rework keeps one in `keepOneIn` of its `source`'s
    // placements it could keep.
    Proposal(int level, std::mt19937& random, const LevelLayout* source = nullptr,
             int keepOneIn = 2);
    Proposal(int level, std::mt19937& random, Lattice lattice, const LevelLayout* source = nullptr,
             int keepOneIn = 2);

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    int pick(int lo, std::size_t hi) { return pick(lo, static_cast<int>(hi)); }
    bool keep() { return pick(0, keepOneIn - 1) == 0; }
    // Weighted as the whole game's rotations must come out: 225 most often, then 135, then 315.
    float randomRotation();

    int columnCount() const { return static_cast<int>(lattice.xs.size()); }
    int rowCount() const { return static_cast<int>(lattice.ys.size()); }
    engine::Vec2 at(Cell c) const { return {lattice.xs[c.i], lattice.ys[c.j]}; }
    bool onBoard(Cell c) const {
        return c.i >= 0 && c.i < columnCount() && c.j >= 0 && c.j < rowCount();
    }
    // The cell standing exactly at `p`, if one does.
    std::optional<Cell> cellOf(engine::Vec2 p) const;
    Content content(Cell c) const { return board[c.i][c.j]; }
    void set(Cell c, Content k) { board[c.i][c.j] = k; }

    // Beside a goal turned across, no piece fits above or below it.
    bool besideTurnedGoal(Cell c) const;
    // Any empty cell where a piece fits, none when the board is full.
    std::optional<Cell> freeCellOffPath();
    // How many times the route crosses `c` before the crossing at `until` in its trail.
    int crossingsBefore(Cell c, std::size_t until) const;
    // The points of the trail at cells the ball crosses once and that hold nothing yet.
    std::vector<std::size_t> singleCrossings() const;

    // Notes why the proposal cannot be built; false, for the caller to pass on.
    bool fail(const char* why) {
        failure = why;
        return false;
    }

    int level;
    std::mt19937& random;
    const LevelLayout* source = nullptr;
    int keepOneIn = 2;
    Lattice lattice;
    std::vector<std::vector<Content>> board;
    Composition composition;

    // Still to place, and what has been of the obstacles.
    std::vector<int> freePlayers;
    std::vector<ReverserKind> reversers;
    int obstaclesLeft = 0;
    std::set<int> usedObstacles;
    std::optional<int> nextObstacleIndex; // the index a kept obstacle had in the source

    // The route.
    Cell ball;
    int usedRoutePlayers = 0;
    std::vector<Cell> path;  // the cells the route made `Path`, in order
    std::vector<Cell> trail; // every cell the route crosses, in order, again when crossed again
    std::vector<RouteTurn> routeTurns;
    std::optional<Cell> goalCell;
    std::optional<std::size_t> shortcutAt; // where the simpler route leaves the three-star one

    LevelLayout layout;
    const char* failure = "";
};

} // namespace leveltools

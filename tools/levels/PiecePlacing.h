#pragma once

#include "BudgetPlan.h"
#include "Proposal.h"

#include "engine/math/Vec2.h"

#include <cstddef>
#include <optional>

// The pieces a proposal places around its walked route: the stars along it, the pieces the ball
// passes through on it, the players that give the player choices off it, and what the catalogue
// fixes (reversers, opponents, gears, parked players, scales). A piece only goes where nothing
// stands; one that finds no such place makes the proposal fail.
namespace leveltools {

// A rework starts from some of its source's obstacles where they stood: the familiar board the
// new route finds its way through.
void keepSourceObstacles(Proposal& proposal);

// The next block still to place at `c`, or once the blocks are placed, the next obstacle.
void placeReverser(Proposal& proposal, Cell c);

// Three stars on cells the route makes `Path` (a rework's where its source had them whenever
// the route passes there), or on the ball where the route has too few.
void placeStars(Proposal& proposal);

// Three stars should ask for more than reaching the goal: a player that an early turn of the
// route can send the ball to, and that can send it on into the goal (from any side), makes a
// simpler route that leaves stars behind. None where no such cell is free.
void addShortcut(Proposal& proposal);

// The gate on the route, open when the ball gets there: the route has crossed the toggle
// switch an odd number of times before. With a star on the gate, the star is only reached
// through the open gate.
bool placeGate(Proposal& proposal, bool starOnGate);

// `piece` on a cell the route crosses once (`preferred` where that is one), and with `before`
// only where the route gets before that point of its trail.
bool placeOnRoute(Proposal& proposal, std::optional<engine::Vec2>& piece,
                  std::optional<engine::Vec2> preferred = std::nullopt,
                  std::optional<std::size_t> before = std::nullopt);

// On the levels whose magnet gives the stars second areas at fixed points, one star stands off
// the route where the ball never comes, and the route, once it has the magnet, runs through
// that star's second area.
bool moveAStarBehindItsSecondArea(Proposal& proposal);

// A player on the line that a route player's other turn would send the ball along, so that
// turning it the other way is a real choice; elsewhere when no such line has room. A rework
// keeps its source's players where the route leaves their places free.
bool placeDecoyPlayer(Proposal& proposal);

// A reverser still to place, off the route (a rework's where its source had an obstacle).
bool placeReverserOffRoute(Proposal& proposal);

// Where a wrong turn leads, when such a line has room; elsewhere otherwise.
bool placeOpponent(Proposal& proposal, int index, bool turned);

// A gear across the route's lines, clear of the resting ball for the whole of its swing.
bool placeGear(Proposal& proposal, const PlannedGear& plan);

// The level's parked players, and every player in the order of its index.
void addParkedPlayers(Proposal& proposal);

// The scales the catalogue tables for the level's goal, lock and opponents.
void applyTabledScales(Proposal& proposal);

// The two players that start a full turn round, at 405.
void startPlayersPastFullTurn(Proposal& proposal);

} // namespace leveltools

#pragma once

#include "Proposal.h"

// The ball's route across a proposal's board, laid before the pieces that give the player
// choices: from the ball in the level's launch direction, turned by the players it meets and
// sent back by the reversers, until it enters the goal from its open side. The walk places the
// pieces it turns on and the goal it ends in, and records every cell it crosses.
namespace leveltools {

// Puts the ball on a cell whose launch stays on the lattice; a rework's ball, now and then,
// where its source's rests. False, with the reason noted, when the cell drawn launches off it.
bool placeBall(Proposal& proposal);

// Walks the route from the ball to the goal. False, with the reason noted, when the walk runs
// into a dead end or finds no goal within its legs, or when the route is too short for three
// stars.
bool walkRoute(Proposal& proposal);

} // namespace leveltools

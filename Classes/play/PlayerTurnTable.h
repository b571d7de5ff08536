#pragma once

#include "play/Direction.h"

#include <array>

// A ball without a heading (Direction.h) keeps its velocity: nothing that redirects the ball
// changes it then.

// The heading that sends the ball back the way it came.
Direction reversedHeading(Direction heading);

// What a player piece does to the ball, by the piece's rotation and the ball's heading. The
// rotation is compared exactly, without folding it into 0 to 360: the quarter turns cycle
// 135, 225, 315, 405, so 405 and 45 are different pieces. Each listed rotation joins two
// neighbouring sides of the piece (135 bottom and right, 225 bottom and left, 315 top and left,
// 405 top and right): a ball arriving through one joined side leaves through the other, any
// other ball is sent back. Every other rotation sends every ball back.
struct PlayerTurnRow {
    float rotation = 0.0f;
    // Indexed by the incoming heading: up, down, left, right.
    std::array<Direction, 4> outgoing{};
};

extern const std::array<PlayerTurnRow, 4> playerTurnTable;

Direction headingAfterPlayer(float playerRotation, Direction incoming);

#pragma once

#include <array>

// The four ways the ball can travel. A ball at rest, or one whose velocity is none of the four
// exact speeds, has no heading, and nothing that redirects the ball changes its velocity then.
enum class BallHeading { Up, Down, Right, Left };

// The heading that sends the ball back the way it came.
BallHeading reversedHeading(BallHeading heading);

// What a player piece does to the ball, by the piece's rotation and the ball's heading. The
// rotation is compared exactly, without folding it into 0 to 360: the quarter turns cycle
// 135, 225, 315, 405, so 405 and 45 are different pieces. Each listed rotation joins two
// neighbouring sides of the piece (135 bottom and right, 225 bottom and left, 315 top and left,
// 405 top and right): a ball arriving through one joined side leaves through the other, any
// other ball is sent back. Every other rotation sends every ball back.
struct PlayerTurnRow {
    float rotation = 0.0f;
    // Indexed by the incoming heading: up, down, right, left.
    std::array<BallHeading, 4> outgoing{};
};

extern const std::array<PlayerTurnRow, 4> playerTurnTable;

BallHeading headingAfterPlayer(float playerRotation, BallHeading incoming);

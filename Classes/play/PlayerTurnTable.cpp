/*
 * Looks up where a player piece sends the ball: the piece's rotation picks a row, the incoming
 * heading picks the column, and a rotation without a row falls back to plain reversal.
 */
#include "play/PlayerTurnTable.h"

namespace {

constexpr BallHeading U = BallHeading::Up;
constexpr BallHeading D = BallHeading::Down;
constexpr BallHeading R = BallHeading::Right;
constexpr BallHeading L = BallHeading::Left;

// The enum's declared order is the table's column order, so reordering BallHeading means
// reordering every row too.
constexpr std::size_t column(BallHeading heading) {
    return static_cast<std::size_t>(heading);
}

} // namespace

// clang-format off
const std::array<PlayerTurnRow, 4> playerTurnTable = {{
    //          up  down right left
    {135.0f, {{R,  U,   L,    D}}},
    {225.0f, {{L,  U,   D,    R}}},
    {315.0f, {{D,  L,   U,    R}}},
    {405.0f, {{D,  R,   L,    U}}},
}};
// clang-format on

BallHeading reversedHeading(BallHeading heading) {
    switch (heading) {
    case BallHeading::Up:
        return BallHeading::Down;
    case BallHeading::Down:
        return BallHeading::Up;
    case BallHeading::Right:
        return BallHeading::Left;
    case BallHeading::Left:
        break;
    }
    return BallHeading::Right;
}

BallHeading headingAfterPlayer(float playerRotation, BallHeading incoming) {
    for (const PlayerTurnRow& row : playerTurnTable) {
        // At 135 a ball heading up leaves right; at 45 no row matches, so it goes back down.
        if (row.rotation == playerRotation) {
            return row.outgoing[column(incoming)];
        }
    }
    return reversedHeading(incoming);
}

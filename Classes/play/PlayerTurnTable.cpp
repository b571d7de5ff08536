#include "play/PlayerTurnTable.h"

namespace {

constexpr Direction U = Direction::Up;
constexpr Direction D = Direction::Down;
constexpr Direction R = Direction::Right;
constexpr Direction L = Direction::Left;

constexpr std::size_t column(Direction heading) {
    return static_cast<std::size_t>(heading);
}

} // namespace

// clang-format off
const std::array<PlayerTurnRow, 4> playerTurnTable = {{
    //          up  down left right
    {135.0f, {{R,  U,   D,   L}}},
    {225.0f, {{L,  U,   R,   D}}},
    {315.0f, {{D,  L,   R,   U}}},
    {405.0f, {{D,  R,   U,   L}}},
}};
// clang-format on

Direction reversedHeading(Direction heading) {
    switch (heading) {
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::Right:
        return Direction::Left;
    case Direction::Left:
        break;
    }
    return Direction::Right;
}

Direction headingAfterPlayer(float playerRotation, Direction incoming) {
    for (const PlayerTurnRow& row : playerTurnTable) {
        if (row.rotation == playerRotation) {
            return row.outgoing[column(incoming)];
        }
    }
    return reversedHeading(incoming);
}

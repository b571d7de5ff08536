#include "play/levels/LevelRecords.h"

using engine::Vec2;

constinit const LevelLayout level052 = {
    .ball = {200, 70},
    .goal = {900, 620},
    .stars = {Vec2{100, 250}, Vec2{527, 250}, Vec2{563, 620}},
    .players =
        {
            {0, {700, 70}, 315},
            {1, {700, 250}, 135},
            {2, {400, 250}, 225},
            {3, {400, 450}, 135},
            {4, {100, 450}, 315},
            {5, {100, 620}, 225},
        },
    .obstacles = {{0, {100, 70}}},
    .gears =
        {
            {GearSlot::First, {250, 354}, GearSwing{SwingAxis::Y, -250, 2}},
            // Far outside the play area and without a swing: it spins where the ball never goes.
            {GearSlot::Second, {9700, 354}, std::nullopt},
        },
};

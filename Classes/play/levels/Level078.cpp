#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 1 of them during the flight, and 5 encounters on the three-star route.
constinit const LevelLayout level078 = {
    .ball = {460, 190},
    .goal = {820, 630},
    .stars = {Vec2{580, 80}, Vec2{220, 80}, Vec2{820, 520}},
    .players =
        {
            {0, {460, 80}, 225},
            {1, {340, 80}, 135},
            {2, {340, 410}, 225},
            {3, {820, 410}, 315},
            {4, {820, 80}, 225},
        },
    .obstacles =
        {
            {0, {940, 410}},
            {1, {940, 80}},
        },
    .magnet = Vec2{580, 410},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

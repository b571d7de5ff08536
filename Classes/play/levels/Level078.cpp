#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 9 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level078 = {
    .ball = {940, 520},
    .goal = {820, 520},
    .stars = {Vec2{460, 80}, Vec2{580, 520}, Vec2{820, 410}},
    .players =
        {
            {0, {580, 190}, 135},
            {1, {700, 520}, 315},
            {2, {820, 190}, 315},
            {3, {940, 80}, 225},
            {4, {580, 80}, 225},
        },
    .obstacles =
        {
            {0, {580, 630}},
            {1, {220, 80}},
        },
    .magnet = Vec2{820, 80},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

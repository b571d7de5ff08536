#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 18 encounters on the three-star route.
constinit const LevelLayout level067 = {
    .ball = {340, 410},
    .goal = {940, 80},
    .stars = {Vec2{820, 190}, Vec2{700, 300}, Vec2{700, 80}},
    .players =
        {
            {0, {340, 80}, 225},
            {1, {220, 300}, 135},
            {2, {340, 190}, 135},
            {3, {940, 300}, 315},
            {4, {940, 190}, 135},
            {5, {220, 80}, 135},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {700, 190}},
        },
    .key = Vec2{460, 190},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 3 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level073 = {
    .ball = {100, 630},
    .goal = {820, 190},
    .stars = {Vec2{340, 80}, Vec2{580, 190}, Vec2{220, 190}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {220, 80}, 225},
            {2, {220, 410}, 135},
            {3, {460, 410}, 315},
            {4, {460, 190}, 225},
            {5, {340, 190}, 225},
        },
    .obstacles =
        {
            {0, {820, 80}},
            {1, {460, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 520}},
            {.index = 1, .position = {580, 410}},
            {.index = 2, .position = {460, 520}},
        },
    .key = Vec2{700, 190},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -150, 1}},
        },
};

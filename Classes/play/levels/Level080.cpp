#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 2 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level080 = {
    .ball = {460, 300},
    .goal = {340, 630},
    .stars = {Vec2{580, 630}, Vec2{220, 80}, Vec2{340, 410}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {100, 190}, 225},
            {2, {100, 80}, 315},
            {3, {340, 80}, 225},
            {4, {340, 190}, 225},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {220, 190}},
            {2, {460, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 190}},
            {.index = 1, .position = {100, 300}},
            {.index = 2, .position = {700, 190}},
        },
    .magnet = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 3 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level080 = {
    .ball = {820, 520},
    .goal = {580, 630},
    .stars = {Vec2{700, 190}, Vec2{100, 300}, Vec2{460, 80}},
    .players =
        {
            {0, {700, 80}, 225},
            {1, {820, 190}, 225},
            {2, {340, 80}, 225},
            {3, {580, 80}, 135},
            {4, {580, 190}, 225},
        },
    .obstacles =
        {
            {0, {460, 190}},
            {1, {700, 630}},
            {2, {340, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 190}},
            {.index = 1, .position = {340, 630}},
            {.index = 2, .position = {100, 630}},
        },
    .magnet = Vec2{700, 410},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

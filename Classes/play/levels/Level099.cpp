#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 3 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level099 = {
    .ball = {940, 410},
    .goal = {940, 190},
    .stars = {Vec2{100, 410}, Vec2{820, 630}, Vec2{580, 630}},
    .players =
        {
            {0, {100, 190}, 225},
            {1, {220, 410}, 315},
            {2, {100, 630}, 135},
            {3, {340, 80}, 135},
            {4, {220, 190}, 135},
        },
    .obstacles =
        {
            {0, {220, 80}},
            {1, {940, 630}},
            {2, {460, 354}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 80}},
            {.index = 1, .position = {820, 520}},
        },
    .key = Vec2{220, 300},
    .magnet = Vec2{460, 630},
    .blocker = Vec2{340, 190},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 6 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level107 = {
    .ball = {460, 300},
    .goal = {100, 300},
    .stars = {Vec2{340, 630}, Vec2{220, 630}, Vec2{820, 300}},
    .players =
        {
            {0, {460, 410}, 225},
            {1, {940, 410}, 315},
            {2, {940, 190}, 135},
            {3, {820, 410}, 225},
            {4, {820, 630}, 225},
            {5, {100, 630}, 225},
        },
    .obstacles =
        {
            {0, {700, 80}},
            {1, {820, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 300}},
            {.index = 1, .position = {100, 80}},
            {.index = 2, .position = {220, 520}},
        },
    .key = Vec2{460, 630},
    .magnet = Vec2{820, 520},
    .blocker = Vec2{700, 410},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

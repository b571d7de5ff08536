#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level107 = {
    .ball = {460, 300},
    .goal = {220, 300},
    .stars = {Vec2{580, 520}, Vec2{700, 630}, Vec2{340, 410}},
    .players =
        {
            {0, {460, 630}, 225},
            {1, {580, 630}, 315},
            {2, {580, 410}, 135},
            {3, {100, 410}, 135},
            {4, {100, 630}, 225},
            {5, {220, 630}, 225},
        },
    .obstacles =
        {
            {1, {940, 300}},
            {0, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 190}},
            {.index = 1, .position = {820, 190}},
            {.index = 2, .position = {100, 80}},
        },
    .key = Vec2{460, 520},
    .magnet = Vec2{220, 520},
    .blocker = Vec2{580, 80},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

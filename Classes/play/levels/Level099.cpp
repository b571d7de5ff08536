#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 3 of them during the flight, and 6 encounters on the three-star route.
constinit const LevelLayout level099 = {
    .ball = {460, 300},
    .goal = {940, 300},
    .stars = {Vec2{580, 300}, Vec2{580, 190}, Vec2{220, 190}},
    .players =
        {
            {0, {100, 300}, 225},
            {1, {100, 190}, 225},
            {2, {700, 190}, 135},
            {3, {700, 300}, 315},
            {4, {700, 410}, 225},
        },
    .obstacles =
        {
            {0, {700, 80}},
            {1, {820, 190}},
            {2, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 410}},
            {.index = 1, .position = {100, 80}},
        },
    .key = Vec2{340, 300},
    .magnet = Vec2{340, 190},
    .blocker = Vec2{220, 300},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level099 = {
    .ball = {460, 300},
    .goal = {940, 300},
    .stars = {Vec2{220, 190}, Vec2{460, 190}, Vec2{820, 300}},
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
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 3 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level134 = {
    .ball = {940, 300},
    .goal = {580, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{580, 190}, Vec2{580, 630}, Vec2{220, 520}},
    .players =
        {
            {0, {700, 630}, 225},
            {1, {100, 630}, 225},
            {2, {100, 520}, 225},
            {3, {580, 520}, 315},
            {4, {940, 410}, 315},
            {5, {580, 410}, 225},
        },
    .obstacles =
        {
            {1, {700, 190}},
            {0, {100, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 410}},
            {.index = 1, .position = {220, 80}},
            {.index = 2, .position = {220, 300}},
            {.index = 3, .position = {940, 520}, .rotation = 90},
        },
    .key = Vec2{580, 300},
    .magnet = Vec2{100, 80},
    .gears =
        {
            {GearSlot::First, {340, 384}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

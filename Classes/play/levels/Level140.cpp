#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 6 of them during the flight, and 18 encounters on the three-star route.
constinit const LevelLayout level140 = {
    .ball = {350, 350},
    .goal = {220, 630},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{460, 80}, Vec2{100, 520}, Vec2{650, 190}},
    .players =
        {
            {0, {650, 350}, 225},
            {1, {650, 80}, 135},
            {2, {100, 80}, 225},
            {3, {100, 350}, 225},
            {4, {220, 350}, 135},
        },
    .obstacles =
        {
            {0, {100, 620}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 350}},
            {.index = 1, .position = {650, 620}},
            {.index = 2, .position = {350, 520}},
        },
    .gate = GatePlacement{.gate = {460, 80}, .toggleSwitch = {460, 350}},
    .key = Vec2{220, 80},
    .gears =
        {
            {GearSlot::First, {580, 520}, GearSwing{SwingAxis::X, 250, 2}},
        },
};

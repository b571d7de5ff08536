#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 5 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level126 = {
    .ball = {100, 630},
    .goal = {580, 630},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{580, 190}, Vec2{580, 300}, Vec2{340, 410}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {700, 410}, 225},
            {2, {580, 80}, 315},
            {3, {460, 630}, 225},
            {4, {460, 410}, 135},
            {5, {580, 410}, 225},
        },
    .obstacles =
        {
            {0, {460, 190}},
            {1, {100, 80}},
            {2, {340, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 190}},
            {.index = 1, .position = {100, 300}},
        },
    .gate = GatePlacement{.gate = {700, 80}, .toggleSwitch = {460, 80}},
    .key = Vec2{700, 190},
    .blocker = Vec2{940, 630},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 3 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level124 = {
    .ball = {700, 630},
    .goal = {460, 190},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{460, 410}, Vec2{820, 190}, Vec2{100, 410}},
    .players =
        {
            {0, {820, 300}, 135},
            {1, {460, 300}, 225},
            {2, {340, 300}, 225},
            {3, {820, 80}, 225},
            {4, {460, 630}, 315},
            {5, {700, 80}, 135},
            {6, {100, 190}, 225},
            {7, {100, 630}, 225},
        },
    .obstacles =
        {
            {0, {940, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 190}},
        },
    .gate = GatePlacement{.gate = {820, 190}, .toggleSwitch = {700, 410}},
    .key = Vec2{700, 190},
    .magnet = Vec2{340, 630},
    .blocker = Vec2{580, 190},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

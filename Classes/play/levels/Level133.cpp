#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 4 of them during the flight, 13 encounters on the
// three-star route.
constinit const LevelLayout level133 = {
    .ball = {100, 630},
    .goal = {940, 630},
    .stars = {Vec2{220, 80}, Vec2{100, 190}, Vec2{460, 300}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {100, 300}, 135},
            {2, {580, 300}, 225},
            {3, {580, 80}, 225},
            {4, {940, 300}, 135},
        },
    .obstacles =
        {
            {0, {820, 80}},
            {1, {460, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 520}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {100, 520}},
    .key = Vec2{820, 300},
    .magnet = Vec2{220, 300},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 7 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level133 = {
    .ball = {100, 630},
    .goal = {580, 520},
    .stars = {Vec2{460, 300}, Vec2{580, 190}, Vec2{820, 300}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {700, 630}, 225},
            {2, {580, 300}, 225},
            {3, {580, 80}, 135},
            {4, {940, 300}, 225},
        },
    .obstacles =
        {
            {0, {820, 80}},
            {1, {340, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}},
        },
    .gate = GatePlacement{.gate = {820, 300}, .toggleSwitch = {700, 80}},
    .key = Vec2{700, 520},
    .magnet = Vec2{100, 190},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

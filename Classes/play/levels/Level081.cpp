#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 3 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level081 = {
    .ball = {340, 520},
    .goal = {220, 190},
    .stars = {Vec2{460, 190}, Vec2{220, 80}, Vec2{580, 80}},
    .players =
        {
            {0, {340, 80}, 225},
            {1, {820, 190}, 225},
            {2, {340, 190}, 135},
            {3, {700, 80}, 225},
            {4, {820, 80}, 135},
        },
    .obstacles =
        {
            {0, {100, 190}},
            {1, {100, 80}},
            {2, {220, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 80}},
            {.index = 1, .position = {700, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 190}, .toggleSwitch = {340, 300}},
    .key = Vec2{340, 410},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

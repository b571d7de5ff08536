#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 3 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level081 = {
    .ball = {220, 630},
    .goal = {340, 630},
    .stars = {Vec2{700, 80}, Vec2{580, 80}, Vec2{340, 300}},
    .players =
        {
            {0, {220, 80}, 135},
            {1, {220, 300}, 135},
            {2, {460, 300}, 135},
            {3, {460, 630}, 225},
            {4, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {940, 300}},
            {2, {580, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 630}},
            {.index = 1, .position = {580, 300}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {340, 300}, .toggleSwitch = {220, 520}},
    .key = Vec2{460, 410},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

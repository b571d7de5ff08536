#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level112 = {
    .ball = {820, 630},
    .goal = {460, 190},
    .stars = {Vec2{580, 190}, Vec2{700, 300}, Vec2{100, 410}},
    .players =
        {
            {0, {940, 630}, 315},
            {1, {940, 80}, 225},
            {2, {100, 80}, 135},
            {3, {220, 630}, 135},
            {4, {940, 300}, 135},
            {5, {940, 190}, 315},
            {6, {100, 630}, 135},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 410}},
            {.index = 1, .position = {460, 630}, .rotation = 90},
            {.index = 2, .position = {580, 410}},
            {.index = 3, .position = {220, 520}},
        },
    .gate = GatePlacement{.gate = {100, 300}, .toggleSwitch = {820, 80}},
    .key = Vec2{220, 80},
    .magnet = Vec2{460, 410},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

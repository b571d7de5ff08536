#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 4 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level131 = {
    .ball = {580, 410},
    .goal = {220, 80},
    .stars = {Vec2{220, 300}, Vec2{100, 300}, Vec2{340, 630}},
    .players =
        {
            {0, {700, 410}, 225},
            {1, {700, 630}, 225},
            {2, {220, 630}, 315},
            {3, {220, 410}, 135},
            {4, {100, 410}, 225},
        },
    .obstacles =
        {
            {0, {100, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 80}},
            {.index = 1, .position = {460, 300}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {580, 630}, .toggleSwitch = {940, 410}},
    .key = Vec2{460, 630},
    .magnet = Vec2{220, 520},
    .gears =
        {
            {GearSlot::First, {340, 190}, GearSwing{SwingAxis::X, 350, 1.5}},
            {GearSlot::Second, {460, 520}, GearSwing{SwingAxis::X, -250, 1.5}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 5 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level113 = {
    .ball = {460, 520},
    .goal = {940, 410},
    .stars = {Vec2{460, 80}, Vec2{580, 80}, Vec2{460, 410}},
    .players =
        {
            {0, {460, 190}, 135},
            {1, {700, 410}, 315},
            {2, {700, 80}, 135},
            {3, {700, 190}, 315},
            {4, {340, 410}, 315},
            {5, {340, 80}, 135},
        },
    .obstacles =
        {
            {0, {220, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 630}},
            {.index = 1, .position = {820, 80}},
        },
    .gate = GatePlacement{.gate = {580, 80}, .toggleSwitch = {580, 410}},
    .key = Vec2{580, 190},
    .magnet = Vec2{820, 190},
    .blocker = Vec2{220, 630},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

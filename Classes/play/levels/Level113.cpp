#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 3 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level113 = {
    .ball = {460, 520},
    .goal = {940, 410},
    .stars = {Vec2{340, 300}, Vec2{580, 410}, Vec2{460, 410}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {700, 190}, 315},
            {2, {700, 80}, 315},
            {3, {700, 410}, 135},
            {4, {340, 410}, 225},
            {5, {340, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 300}},
            {.index = 1, .position = {820, 80}},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {580, 80}},
    .key = Vec2{460, 300},
    .magnet = Vec2{580, 190},
    .blocker = Vec2{820, 410},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

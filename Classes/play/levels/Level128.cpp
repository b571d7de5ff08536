#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 2 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level128 = {
    .ball = {220, 190},
    .goal = {460, 520},
    .stars = {Vec2{460, 300}, Vec2{820, 80}, Vec2{460, 410}},
    .players =
        {
            {0, {220, 80}, 135},
            {1, {700, 80}, 315},
            {2, {700, 190}, 135},
            {3, {940, 190}, 135},
            {4, {940, 80}, 225},
            {5, {460, 190}, 225},
        },
    .obstacles =
        {
            {0, {340, 190}},
            {1, {100, 80}},
        },
    .gate = GatePlacement{.gate = {580, 190}, .toggleSwitch = {460, 80}},
    .key = Vec2{580, 80},
    .magnet = Vec2{820, 190},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

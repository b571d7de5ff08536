#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 3 of them during the flight, 16 encounters on the
// three-star route.
constinit const LevelLayout level119 = {
    .ball = {220, 80},
    .goal = {700, 300},
    .stars = {Vec2{580, 80}, Vec2{100, 300}, Vec2{820, 300}},
    .players =
        {
            {0, {100, 80}, 315},
            {1, {100, 190}, 135},
            {2, {460, 190}, 225},
            {3, {460, 80}, 225},
            {4, {940, 80}, 225},
            {5, {940, 300}, 225},
        },
    .obstacles =
        {
            {0, {100, 410}},
        },
    .gate = GatePlacement{.gate = {820, 300}, .toggleSwitch = {940, 190}},
    .key = Vec2{820, 80},
    .magnet = Vec2{340, 190},
    .blocker = Vec2{220, 190},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

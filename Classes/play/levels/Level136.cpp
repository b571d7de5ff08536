#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 13 taps, 2 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level136 = {
    .ball = {580, 80},
    .goal = {460, 80},
    .stars = {Vec2{340, 300}, Vec2{220, 190}, Vec2{100, 190}},
    .players =
        {
            {0, {700, 80}, 225},
            {1, {700, 300}, 225},
            {2, {220, 300}, 225},
            {3, {220, 80}, 225},
            {4, {100, 80}, 135},
            {5, {100, 300}, 225},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {580, 300}},
    .key = Vec2{340, 80},
    .blocker = Vec2{700, 190},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 2}},
            {GearSlot::Second, {340, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 13 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level138 = {
    .ball = {820, 300},
    .goal = {700, 300},
    .stars = {Vec2{220, 80}, Vec2{460, 300}, Vec2{100, 190}},
    .players =
        {
            {0, {940, 300}, 315},
            {1, {940, 190}, 225},
            {2, {340, 190}, 225},
            {3, {340, 80}, 315},
            {4, {100, 80}, 135},
            {5, {100, 300}, 225},
        },
    .gate = GatePlacement{.gate = {100, 190}, .toggleSwitch = {580, 190}},
    .key = Vec2{580, 300},
    .magnet = Vec2{820, 190},
    .blocker = Vec2{220, 300},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 2}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

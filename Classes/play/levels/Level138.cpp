#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 4 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level138 = {
    .ball = {100, 190},
    .goal = {940, 80},
    .stars = {Vec2{700, 520}, Vec2{580, 410}, Vec2{820, 80}},
    .players =
        {
            {0, {220, 190}, 225},
            {1, {220, 630}, 225},
            {2, {700, 630}, 225},
            {3, {580, 80}, 135},
            {4, {580, 630}, 315},
            {5, {700, 80}, 225},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {580, 300}},
    .key = Vec2{820, 300},
    .magnet = Vec2{700, 300},
    .blocker = Vec2{580, 520},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, 250, 2}},
            {GearSlot::Second, {340, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

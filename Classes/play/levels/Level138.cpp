#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level138 = {
    .ball = {340, 300},
    .goal = {700, 80},
    .stars = {Vec2{220, 190}, Vec2{940, 520}, Vec2{340, 410}},
    .players =
        {
            {0, {340, 80}, 315},
            {1, {340, 630}, 225},
            {2, {940, 300}, 135},
            {3, {220, 80}, 135},
            {4, {220, 630}, 225},
            {5, {940, 630}, 315},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {700, 630}},
    .key = Vec2{340, 520},
    .magnet = Vec2{700, 190},
    .blocker = Vec2{100, 354},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 2}},
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 6 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level141 = {
    .ball = {700, 80},
    .goal = {220, 300},
    .stars = {Vec2{820, 80}, Vec2{100, 300}, Vec2{220, 410}},
    .players =
        {
            {0, {940, 80}, 315},
            {1, {940, 520}, 225},
            {2, {220, 520}, 225},
            {3, {220, 80}, 225},
            {4, {100, 80}, 135},
            {5, {100, 520}, 225},
            {6, {220, 630}, 225},
        },
    .obstacles =
        {
            {0, {700, 300}},
        },
    .gate = GatePlacement{.gate = {100, 300}, .toggleSwitch = {340, 520}},
    .blocker = Vec2{460, 520},
    .gears =
        {
            {GearSlot::First, {460, 190}, GearSwing{SwingAxis::X, -250, 2}},
            {GearSlot::Second, {820, 300}, GearSwing{SwingAxis::X, -250, 3}},
        },
};

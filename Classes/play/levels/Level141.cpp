#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 6 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level141 = {
    .ball = {700, 80},
    .goal = {220, 300},
    .stars = {Vec2{100, 410}, Vec2{940, 300}, Vec2{820, 80}},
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
            {GearSlot::First, {100, 190}, GearSwing{SwingAxis::X, -250, 2}},
            {GearSlot::Second, {820, 520}, GearSwing{SwingAxis::X, -250, 3}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level141 = {
    .ball = {460, 80},
    .goal = {220, 300},
    .stars = {Vec2{820, 80}, Vec2{100, 300}, Vec2{580, 520}},
    .players =
        {
            {0, {940, 520}, 135},
            {1, {100, 520}, 225},
            {2, {220, 630}, 135},
            {3, {940, 80}, 135},
            {4, {220, 520}, 135},
            {5, {700, 630}, 225},
            {6, {100, 190}, 225},
        },
    .obstacles =
        {
            {0, {700, 300}},
        },
    .gate = GatePlacement{.gate = {820, 300}, .toggleSwitch = {940, 300}},
    .blocker = Vec2{100, 630},
    .gears =
        {
            {GearSlot::First, {100, 410}, GearSwing{SwingAxis::X, -250, 2}},
            {GearSlot::Second, {100, 80}, GearSwing{SwingAxis::X, -250, 3}},
        },
};

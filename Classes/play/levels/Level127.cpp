#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 3 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level127 = {
    .ball = {100, 300},
    .goal = {940, 630},
    .stars = {Vec2{220, 190}, Vec2{580, 630}, Vec2{340, 630}},
    .players =
        {
            {0, {100, 520}, 225},
            {1, {220, 520}, 225},
            {2, {220, 80}, 225},
            {3, {100, 80}, 135},
            {4, {100, 630}, 225},
        },
    .obstacles =
        {
            {0, {820, 190}},
            {1, {100, 190}},
        },
    .gate = GatePlacement{.gate = {580, 630}, .toggleSwitch = {100, 410}},
    .key = Vec2{820, 630},
    .blocker = Vec2{700, 630},
    .gears =
        {
            {GearSlot::First, {520, 410}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {520, 190}, GearSwing{SwingAxis::X, -350, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 12 taps, 2 of them during the flight, 17 encounters on the
// three-star route.
constinit const LevelLayout level122 = {
    .ball = {100, 630},
    .goal = {820, 630},
    .stars = {Vec2{220, 190}, Vec2{100, 300}, Vec2{460, 630}},
    .players =
        {
            {0, {100, 80}, 315},
            {1, {220, 80}, 225},
            {2, {220, 410}, 135},
            {3, {100, 410}, 135},
            {4, {100, 520}, 135},
            {5, {220, 520}, 225},
            {6, {220, 630}, 225},
        },
    .obstacles =
        {
            {0, {340, 520}},
        },
    .gate = GatePlacement{.gate = {460, 630}, .toggleSwitch = {340, 630}},
    .key = Vec2{220, 300},
    .magnet = Vec2{700, 630},
    .blocker = Vec2{580, 630},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

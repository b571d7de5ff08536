#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 2 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level116 = {
    .ball = {940, 410},
    .goal = {340, 80},
    .goalScale = 0.5f,
    .goalLockScale = 0.5f,
    .stars = {Vec2{820, 410}, Vec2{220, 520}, Vec2{580, 190}},
    .players =
        {
            {0, {340, 410}, 225},
            {1, {820, 520}, 135},
            {2, {700, 190}, 225},
            {3, {100, 520}, 225},
            {4, {100, 410}, 135},
            {5, {340, 190}, 315},
            {6, {460, 520}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 520}},
            {.index = 1, .position = {100, 300}},
        },
    .gate = GatePlacement{.gate = {220, 520}, .toggleSwitch = {220, 410}},
    .key = Vec2{580, 410},
    .magnet = Vec2{220, 630},
    .gears =
        {
            {GearSlot::First, {460, 630}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {820, 80}, GearSwing{SwingAxis::X, -350, 1}},
        },
};

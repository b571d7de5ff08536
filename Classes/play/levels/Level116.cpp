#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 16 taps, 1 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level116 = {
    .ball = {820, 410},
    .goal = {100, 80},
    .goalScale = 0.5f,
    .goalLockScale = 0.5f,
    .stars = {Vec2{700, 410}, Vec2{220, 410}, Vec2{580, 410}},
    .players =
        {
            {0, {340, 410}, 135},
            {1, {340, 630}, 225},
            {2, {100, 630}, 225},
            {3, {100, 520}, 225},
            {4, {460, 520}, 135},
            {5, {460, 630}, 315},
            {6, {100, 410}, 315},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}},
            {.index = 1, .position = {580, 190}},
        },
    .gate = GatePlacement{.gate = {220, 410}, .toggleSwitch = {220, 520}},
    .key = Vec2{100, 300},
    .magnet = Vec2{220, 630},
    .gears =
        {
            {GearSlot::First, {520, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {520, 520}, GearSwing{SwingAxis::X, -350, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 3 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level115 = {
    .ball = {940, 520},
    .goal = {100, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{340, 520}, Vec2{340, 80}, Vec2{580, 630}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {460, 520}, 405},
            {2, {100, 520}, 135},
            {3, {220, 410}, 135},
            {4, {220, 630}, 225},
            {5, {460, 80}, 315},
            {6, {700, 630}, 225},
        },
    .obstacles =
        {
            {0, {700, 80}},
            {1, {580, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 190}},
            {.index = 1, .position = {580, 80}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {220, 80}, .toggleSwitch = {580, 520}},
    .key = Vec2{700, 520},
    .magnet = Vec2{340, 410},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

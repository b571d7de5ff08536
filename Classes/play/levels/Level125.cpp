#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level125 = {
    .ball = {220, 630},
    .goal = {460, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{700, 410}, Vec2{460, 520}, Vec2{700, 80}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {820, 410}, 135},
            {2, {820, 80}, 135},
            {3, {580, 80}, 225},
            {4, {460, 410}, 135},
            {5, {820, 520}, 315},
        },
    .obstacles =
        {
            {0, {220, 300}},
            {1, {100, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 300}},
            {.index = 1, .position = {460, 630}, .rotation = 90},
            {.index = 2, .position = {700, 190}},
        },
    .gate = GatePlacement{.gate = {700, 410}, .toggleSwitch = {340, 520}},
    .key = Vec2{340, 300},
    .magnet = Vec2{460, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

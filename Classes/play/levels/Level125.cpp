#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level125 = {
    .ball = {220, 630},
    .goal = {460, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{580, 410}, Vec2{820, 300}, Vec2{700, 80}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {820, 520}, 225},
            {2, {820, 80}, 315},
            {3, {820, 410}, 135},
            {4, {460, 410}, 225},
            {5, {580, 80}, 135},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {940, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 630}},
            {.index = 1, .position = {580, 300}, .rotation = 90},
            {.index = 2, .position = {340, 630}},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {460, 520}},
    .key = Vec2{700, 410},
    .magnet = Vec2{460, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

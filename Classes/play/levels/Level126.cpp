#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 6 of them during the flight, 15 encounters on the
// three-star route.
constinit const LevelLayout level126 = {
    .ball = {100, 630},
    .goal = {580, 630},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{580, 190}, Vec2{340, 410}, Vec2{580, 520}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {700, 410}, 225},
            {2, {700, 190}, 135},
            {3, {460, 190}, 135},
            {4, {460, 410}, 225},
            {5, {580, 410}, 225},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {220, 190}},
            {2, {460, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 520}},
            {.index = 1, .position = {100, 300}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {100, 520}},
    .key = Vec2{700, 300},
    .blocker = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

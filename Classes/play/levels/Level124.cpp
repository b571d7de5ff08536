#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 17 taps, 0 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level124 = {
    .ball = {700, 630},
    .goal = {340, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{460, 410}, Vec2{100, 410}, Vec2{700, 190}},
    .players =
        {
            {0, {700, 80}, 135},
            {1, {820, 80}, 135},
            {2, {820, 300}, 315},
            {3, {460, 300}, 315},
            {4, {460, 630}, 315},
            {5, {100, 630}, 225},
            {6, {100, 300}, 225},
            {7, {340, 300}, 225},
        },
    .obstacles =
        {
            {0, {940, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 190}},
        },
    .gate = GatePlacement{.gate = {100, 410}, .toggleSwitch = {460, 520}},
    .key = Vec2{700, 520},
    .magnet = Vec2{340, 630},
    .blocker = Vec2{100, 520},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

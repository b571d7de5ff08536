#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 14 taps, 6 of them during the flight, 12 encounters on the
// three-star route.
constinit const LevelLayout level146 = {
    .ball = {460, 300},
    .goal = {700, 520},
    .stars = {Vec2{220, 300}, Vec2{100, 190}, Vec2{940, 190}},
    .players =
        {
            {0, {940, 300}, 225},
            {1, {940, 80}, 135},
            {2, {220, 80}, 135},
            {3, {220, 520}, 135},
            {4, {100, 80}, 225},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {100, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 630}},
            {.index = 1, .position = {460, 190}},
        },
    .gate = GatePlacement{.gate = {940, 190}, .toggleSwitch = {700, 300}},
    .key = Vec2{700, 80},
    .magnet = Vec2{820, 80},
    .blocker = Vec2{460, 520},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, -350, 2}},
        },
};

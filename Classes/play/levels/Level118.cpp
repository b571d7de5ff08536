#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 6 of them during the flight, 10 encounters on the
// three-star route.
constinit const LevelLayout level118 = {
    .ball = {220, 520},
    .goal = {700, 80},
    .stars = {Vec2{460, 80}, Vec2{580, 520}, Vec2{580, 80}},
    .players =
        {
            {0, {460, 410}, 315},
            {1, {220, 410}, 225},
            {2, {460, 520}, 225},
            {3, {220, 80}, 225},
        },
    .obstacles =
        {
            {0, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {460, 630}},
            {.index = 2, .position = {340, 190}, .rotation = 90},
            {.index = 3, .position = {100, 410}},
        },
    .gate = GatePlacement{.gate = {460, 80}, .toggleSwitch = {340, 410}},
    .key = Vec2{340, 520},
    .magnet = Vec2{220, 300},
    .blocker = Vec2{340, 80},
    .gears =
        {
            {GearSlot::First, {700, 350}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

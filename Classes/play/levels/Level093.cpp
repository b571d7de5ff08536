#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 3 of them during the flight, 11 encounters on the
// three-star route.
constinit const LevelLayout level093 = {
    .ball = {460, 520},
    .goal = {100, 80},
    .stars = {Vec2{340, 190}, Vec2{220, 520}, Vec2{340, 300}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {700, 190}, 315},
            {2, {700, 410}, 225},
            {3, {220, 410}, 135},
            {4, {340, 410}, 225},
            {5, {340, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 520}},
            {1, {220, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 300}},
            {.index = 1, .position = {460, 80}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {580, 190}},
    .key = Vec2{460, 300},
    .magnet = Vec2{700, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

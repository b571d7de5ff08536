#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 10 taps, 2 of them during the flight, 11 encounters on the
// three-star route.
constinit const LevelLayout level117 = {
    .ball = {460, 630},
    .goal = {220, 630},
    .stars = {Vec2{820, 410}, Vec2{460, 300}, Vec2{580, 300}},
    .players =
        {
            {0, {820, 630}, 135},
            {1, {820, 190}, 315},
            {2, {820, 520}, 315},
            {3, {940, 520}, 135},
            {4, {940, 300}, 135},
            {5, {220, 300}, 135},
        },
    .obstacles =
        {
            {0, {940, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 410}},
            {.index = 1, .position = {700, 520}},
        },
    .gate = GatePlacement{.gate = {700, 300}, .toggleSwitch = {940, 410}},
    .key = Vec2{220, 410},
    .magnet = Vec2{700, 630},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

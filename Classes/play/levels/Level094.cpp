#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level094 = {
    .ball = {580, 630},
    .goal = {820, 630},
    .stars = {Vec2{820, 80}, Vec2{940, 410}, Vec2{940, 520}},
    .players =
        {
            {0, {700, 630}, 315},
            {1, {700, 80}, 225},
            {2, {940, 80}, 225},
            {3, {940, 630}, 315},
            {4, {460, 80}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 190}},
            {.index = 1, .position = {580, 80}},
            {.index = 2, .position = {820, 410}},
            {.index = 3, .position = {580, 410}},
        },
    .gate = GatePlacement{.gate = {940, 410}, .toggleSwitch = {700, 190}},
    .key = Vec2{940, 190},
    .magnet = Vec2{700, 520},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, -300, 1}},
        },
};

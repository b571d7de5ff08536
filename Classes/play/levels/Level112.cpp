#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 3 of them during the flight, 15 encounters on the
// three-star route.
constinit const LevelLayout level112 = {
    .ball = {580, 630},
    .goal = {460, 410},
    .stars = {Vec2{820, 80}, Vec2{220, 80}, Vec2{940, 520}},
    .players =
        {
            {0, {940, 630}, 225},
            {1, {940, 80}, 225},
            {2, {100, 80}, 225},
            {3, {100, 410}, 225},
            {4, {940, 410}, 315},
            {5, {700, 80}, 225},
            {6, {700, 410}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 190}},
            {.index = 1, .position = {100, 520}, .rotation = 90},
            {.index = 2, .position = {700, 520}},
            {.index = 3, .position = {820, 300}},
        },
    .gate = GatePlacement{.gate = {100, 190}, .toggleSwitch = {340, 80}},
    .key = Vec2{700, 300},
    .magnet = Vec2{700, 630},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

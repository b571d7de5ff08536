#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 13 taps, 3 of them during the flight, 16 encounters on the
// three-star route.
constinit const LevelLayout level148 = {
    .ball = {100, 190},
    .goal = {100, 630},
    .stars = {Vec2{700, 190}, Vec2{220, 80}, Vec2{340, 300}},
    .players =
        {
            {0, {100, 80}, 135},
            {1, {940, 300}, 225},
            {2, {940, 190}, 315},
            {3, {460, 190}, 225},
            {4, {460, 80}, 135},
            {5, {220, 300}, 135},
            {6, {100, 300}, 315},
        },
    .obstacles =
        {
            {0, {820, 80}},
            {1, {220, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}},
        },
    .gate = GatePlacement{.gate = {340, 300}, .toggleSwitch = {580, 300}},
    .key = Vec2{340, 80},
    .gears =
        {
            {GearSlot::First, {460, 420}, GearSwing{SwingAxis::Y, -380, 3}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 2 of them during the flight, 11 encounters on the
// three-star route.
constinit const LevelLayout level137 = {
    .ball = {580, 300},
    .goal = {460, 520},
    .stars = {Vec2{700, 300}, Vec2{580, 80}, Vec2{460, 80}},
    .players =
        {
            {0, {940, 300}, 135},
            {1, {940, 80}, 225},
            {2, {220, 80}, 225},
            {3, {220, 300}, 135},
            {4, {220, 520}, 225},
        },
    .obstacles =
        {
            {0, {580, 520}},
            {1, {100, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 520}},
        },
    .gate = GatePlacement{.gate = {460, 80}, .toggleSwitch = {820, 300}},
    .key = Vec2{220, 410},
    .magnet = Vec2{340, 520},
    .gears =
        {
            {GearSlot::First, {520, 410}, GearSwing{SwingAxis::X, 250, 2}},
            {GearSlot::Second, {520, 520}, GearSwing{SwingAxis::X, -250, 2}},
        },
};

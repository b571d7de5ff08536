#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 2 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level082 = {
    .ball = {700, 630},
    .goal = {700, 190},
    .stars = {Vec2{340, 410}, Vec2{580, 410}, Vec2{820, 520}},
    .players =
        {
            {0, {700, 410}, 225},
            {1, {820, 410}, 225},
            {2, {820, 630}, 225},
            {3, {940, 630}, 315},
            {4, {940, 300}, 225},
            {5, {100, 300}, 135},
            {6, {220, 300}, 315},
            {7, {220, 410}, 225},
        },
    .obstacles =
        {
            {0, {940, 190}},
            {1, {100, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 190}},
        },
    .gate = GatePlacement{.gate = {580, 300}, .toggleSwitch = {700, 520}},
    .key = Vec2{460, 410},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

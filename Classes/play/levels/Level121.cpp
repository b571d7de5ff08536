#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 4 of them during the flight, 10 encounters on the
// three-star route.
constinit const LevelLayout level121 = {
    .ball = {100, 300},
    .goal = {820, 520},
    .stars = {Vec2{340, 80}, Vec2{460, 410}, Vec2{220, 410}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {700, 80}, 135},
            {2, {700, 520}, 225},
            {3, {100, 520}, 135},
            {4, {100, 410}, 225},
            {5, {700, 410}, 135},
            {6, {580, 630}, 225},
            {7, {940, 410}, 135},
        },
    .obstacles =
        {
            {0, {940, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 410}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {220, 520}},
    .key = Vec2{340, 520},
    .blocker = Vec2{100, 190},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

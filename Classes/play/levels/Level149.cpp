#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 14 taps, 3 of them during the flight, 10 encounters on the
// three-star route.
constinit const LevelLayout level149 = {
    .ball = {340, 630},
    .goal = {460, 80},
    .stars = {Vec2{460, 300}, Vec2{340, 410}, Vec2{340, 520}},
    .players =
        {
            {0, {580, 630}, 135},
            {1, {580, 520}, 135},
            {2, {460, 520}, 315},
            {3, {460, 410}, 135},
            {4, {100, 410}, 225},
            {5, {100, 520}, 315},
        },
    .obstacles =
        {
            {0, {580, 410}},
            {1, {220, 190}},
            {2, {340, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 190}},
            {.index = 1, .position = {580, 190}},
            {.index = 2, .position = {100, 630}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {340, 520}, .toggleSwitch = {220, 520}},
    .key = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 380, 3}},
        },
};

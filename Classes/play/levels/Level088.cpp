#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 6 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level088 = {
    .ball = {100, 300},
    .goal = {940, 80},
    .stars = {Vec2{460, 410}, Vec2{580, 520}, Vec2{580, 80}},
    .players =
        {
            {0, {340, 300}, 135},
            {1, {340, 520}, 135},
            {2, {460, 520}, 225},
            {3, {460, 80}, 135},
            {4, {340, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {460, 630}},
            {.index = 2, .position = {340, 190}},
            {.index = 3, .position = {100, 410}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {220, 300}},
    .key = Vec2{460, 300},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 5 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level088 = {
    .ball = {100, 300},
    .goal = {940, 300},
    .stars = {Vec2{220, 80}, Vec2{460, 300}, Vec2{580, 520}},
    .players =
        {
            {0, {340, 520}, 135},
            {1, {340, 300}, 135},
            {2, {460, 520}, 315},
            {3, {100, 80}, 315},
            {4, {460, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 410}},
            {.index = 1, .position = {820, 190}},
            {.index = 2, .position = {220, 630}},
            {.index = 3, .position = {940, 410}},
        },
    .gate = GatePlacement{.gate = {220, 80}, .toggleSwitch = {460, 410}},
    .key = Vec2{220, 300},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

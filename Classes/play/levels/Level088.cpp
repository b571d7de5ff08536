#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 5 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level088 = {
    .ball = {220, 190},
    .goal = {940, 630},
    .stars = {Vec2{340, 630}, Vec2{460, 630}, Vec2{580, 520}},
    .players =
        {
            {0, {460, 190}, 315},
            {1, {460, 80}, 225},
            {2, {580, 80}, 225},
            {3, {580, 630}, 225},
            {4, {700, 354}, 135},
        },
    .obstacles =
        {
            {0, {100, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 300}},
            {.index = 1, .position = {820, 190}},
            {.index = 2, .position = {700, 190}},
            {.index = 3, .position = {940, 190}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {580, 190}},
    .key = Vec2{340, 190},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

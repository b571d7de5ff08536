#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 6 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level094 = {
    .ball = {580, 630},
    .goal = {460, 630},
    .stars = {Vec2{940, 190}, Vec2{940, 520}, Vec2{220, 300}},
    .players =
        {
            {0, {940, 630}, 225},
            {1, {940, 80}, 315},
            {2, {580, 410}, 135},
            {3, {100, 300}, 135},
            {4, {940, 300}, 315},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {700, 190}},
            {.index = 2, .position = {580, 520}},
            {.index = 3, .position = {580, 190}},
        },
    .gate = GatePlacement{.gate = {220, 300}, .toggleSwitch = {580, 300}},
    .key = Vec2{460, 190},
    .magnet = Vec2{820, 300},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -300, 1}},
        },
};

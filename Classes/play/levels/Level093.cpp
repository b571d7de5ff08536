#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 4 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level093 = {
    .ball = {460, 410},
    .goal = {100, 80},
    .stars = {Vec2{460, 80}, Vec2{220, 520}, Vec2{340, 300}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {700, 190}, 225},
            {2, {340, 410}, 135},
            {3, {220, 410}, 135},
            {4, {700, 410}, 315},
            {5, {340, 80}, 225},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {220, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 190}},
            {.index = 1, .position = {820, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {820, 630}, .toggleSwitch = {460, 300}},
    .key = Vec2{220, 300},
    .magnet = Vec2{700, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 9 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level118 = {
    .ball = {100, 520},
    .goal = {700, 80},
    .stars = {Vec2{220, 190}, Vec2{460, 80}, Vec2{580, 520}},
    .players =
        {
            {0, {460, 410}, 225},
            {1, {220, 520}, 225},
            {2, {460, 520}, 315},
            {3, {220, 80}, 225},
        },
    .obstacles =
        {
            {0, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 300}},
            {.index = 1, .position = {820, 190}},
            {.index = 2, .position = {460, 190}, .rotation = 90},
            {.index = 3, .position = {100, 630}},
        },
    .gate = GatePlacement{.gate = {220, 190}, .toggleSwitch = {220, 410}},
    .key = Vec2{340, 190},
    .magnet = Vec2{220, 300},
    .blocker = Vec2{940, 190},
    .gears =
        {
            {GearSlot::First, {940, 350}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level081 = {
    .ball = {220, 630},
    .goal = {340, 630},
    .stars = {Vec2{340, 80}, Vec2{700, 80}, Vec2{460, 520}},
    .players =
        {
            {0, {580, 630}, 225},
            {1, {220, 300}, 135},
            {2, {460, 300}, 225},
            {3, {460, 630}, 135},
            {4, {220, 80}, 135},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {340, 520}},
            {2, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 190}},
            {.index = 1, .position = {580, 520}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 520}, .toggleSwitch = {220, 520}},
    .key = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

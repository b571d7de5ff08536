#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level148 = {
    .ball = {220, 520},
    .goal = {580, 520},
    .stars = {Vec2{460, 80}, Vec2{700, 300}, Vec2{700, 190}},
    .players =
        {
            {0, {940, 190}, 135},
            {1, {580, 190}, 315},
            {2, {340, 520}, 225},
            {3, {580, 80}, 135},
            {4, {940, 300}, 315},
            {5, {220, 300}, 135},
            {6, {940, 630}, 135},
        },
    .obstacles =
        {
            {1, {340, 80}},
            {0, {820, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}},
        },
    .gate = GatePlacement{.gate = {460, 80}, .toggleSwitch = {460, 300}},
    .key = Vec2{580, 410},
    .gears =
        {
            {GearSlot::First, {100, 420}, GearSwing{SwingAxis::Y, -380, 3}},
        },
};

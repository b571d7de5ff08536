#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 5 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level059 = {
    .ball = {700, 300},
    .goal = {100, 630},
    .stars = {Vec2{700, 630}, Vec2{220, 300}, Vec2{580, 300}},
    .players =
        {
            {0, {100, 300}, 135},
            {1, {340, 300}, 135},
            {2, {340, 630}, 315},
            {3, {940, 630}, 225},
            {4, {220, 630}, 135},
        },
    .obstacles =
        {
            {0, {460, 354}},
            {1, {100, 520}},
            {2, {940, 190}},
            {3, {220, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 80}},
            {.index = 1, .position = {700, 520}},
            {.index = 2, .position = {580, 80}},
            {.index = 3, .position = {100, 80}},
        },
    .gate = GatePlacement{.gate = {580, 190}, .toggleSwitch = {220, 520}},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

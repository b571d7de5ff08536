#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level053 = {
    .ball = {340, 410},
    .goal = {820, 520},
    .stars = {Vec2{340, 190}, Vec2{100, 410}, Vec2{460, 190}},
    .players =
        {
            {0, {100, 520}, 225},
            {1, {940, 190}, 225},
            {2, {100, 190}, 225},
            {3, {460, 300}, 315},
            {4, {340, 520}, 315},
            {5, {340, 630}, 135},
        },
    .obstacles =
        {
            {0, {220, 630}},
            {1, {700, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 410}, .rotation = 90},
            {.index = 1, .position = {580, 410}},
            {.index = 2, .position = {100, 630}},
        },
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

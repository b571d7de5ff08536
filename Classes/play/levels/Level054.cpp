#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 4 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level054 = {
    .ball = {940, 630},
    .goal = {820, 630},
    .stars = {Vec2{820, 190}, Vec2{220, 630}, Vec2{700, 630}},
    .players =
        {
            {0, {580, 80}, 225},
            {1, {820, 410}, 315},
            {2, {700, 354}, 225},
            {3, {580, 410}, 225},
            {4, {820, 80}, 225},
            {5, {940, 410}, 135},
            {6, {580, 630}, 135},
            {7, {100, 630}, 135},
        },
    .obstacles =
        {
            {0, {340, 410}},
            {1, {100, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 80}},
            {.index = 1, .position = {580, 300}},
        },
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

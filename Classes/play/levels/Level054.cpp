#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 3 of them during the flight, 11 encounters on the
// three-star route.
constinit const LevelLayout level054 = {
    .ball = {100, 300},
    .goal = {460, 190},
    .stars = {Vec2{340, 190}, Vec2{580, 190}, Vec2{580, 300}},
    .players =
        {
            {0, {100, 80}, 315},
            {1, {580, 80}, 315},
            {2, {580, 410}, 135},
            {3, {220, 80}, 225},
            {4, {220, 630}, 135},
            {5, {100, 630}, 135},
            {6, {220, 520}, 315},
            {7, {220, 190}, 135},
        },
    .obstacles =
        {
            {0, {940, 410}},
            {1, {100, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 410}},
            {.index = 1, .position = {700, 80}},
        },
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

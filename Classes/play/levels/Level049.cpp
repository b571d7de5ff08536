#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level049 = {
    .ball = {220, 300},
    .goal = {340, 630},
    .stars = {Vec2{580, 410}, Vec2{820, 410}, Vec2{700, 410}},
    .players =
        {
            {0, {220, 520}, 315},
            {1, {100, 520}, 225},
            {2, {100, 630}, 225},
            {3, {220, 630}, 225},
            {4, {940, 520}, 135},
            {5, {940, 410}, 225},
            {6, {340, 410}, 315},
        },
    .obstacles =
        {
            {0, {580, 630}},
            {1, {940, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 630}},
        },
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 2 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level053 = {
    .ball = {580, 190},
    .goal = {940, 300},
    .stars = {Vec2{460, 630}, Vec2{820, 300}, Vec2{580, 300}},
    .players =
        {
            {0, {580, 630}, 225},
            {1, {580, 410}, 225},
            {2, {700, 410}, 225},
            {3, {700, 300}, 225},
            {4, {460, 410}, 135},
            {5, {700, 520}, 225},
        },
    .obstacles =
        {
            {0, {340, 630}},
            {1, {100, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 630}, .rotation = 90},
            {.index = 1, .position = {580, 80}},
            {.index = 2, .position = {700, 190}},
        },
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

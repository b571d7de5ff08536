#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 1 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level047 = {
    .ball = {940, 410},
    .goal = {940, 300},
    .stars = {Vec2{700, 520}, Vec2{700, 410}, Vec2{820, 630}},
    .players =
        {
            {0, {940, 520}, 315},
            {1, {940, 630}, 225},
            {2, {700, 630}, 135},
            {3, {700, 300}, 225},
            {4, {460, 300}, 315},
        },
    .obstacles =
        {
            {0, {580, 520}},
            {1, {220, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 300}},
            {.index = 1, .position = {460, 190}},
        },
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

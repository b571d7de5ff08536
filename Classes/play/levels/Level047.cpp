#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level047 = {
    .ball = {700, 80},
    .goal = {820, 300},
    .stars = {Vec2{820, 630}, Vec2{580, 410}, Vec2{700, 520}},
    .players =
        {
            {0, {580, 300}, 135},
            {1, {940, 630}, 315},
            {2, {700, 630}, 225},
            {3, {700, 300}, 315},
            {4, {580, 520}, 135},
        },
    .obstacles =
        {
            {0, {940, 300}},
            {1, {100, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 190}},
            {.index = 1, .position = {340, 520}},
        },
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

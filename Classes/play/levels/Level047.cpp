#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 2 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level047 = {
    .ball = {940, 520},
    .goal = {940, 190},
    .stars = {Vec2{700, 630}, Vec2{700, 300}, Vec2{580, 190}},
    .players =
        {
            {0, {700, 190}, 135},
            {1, {940, 630}, 135},
            {2, {700, 520}, 225},
            {3, {820, 520}, 225},
            {4, {820, 630}, 315},
        },
    .obstacles =
        {
            {0, {460, 190}},
            {1, {580, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 80}},
            {.index = 1, .position = {220, 190}},
        },
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level073 = {
    .ball = {220, 520},
    .goal = {820, 520},
    .stars = {Vec2{580, 410}, Vec2{580, 190}, Vec2{220, 300}},
    .players =
        {
            {0, {340, 190}, 225},
            {1, {220, 410}, 135},
            {2, {700, 410}, 315},
            {3, {940, 190}, 135},
            {4, {220, 190}, 225},
            {5, {340, 520}, 135},
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {820, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 630}},
            {.index = 1, .position = {940, 80}},
            {.index = 2, .position = {820, 80}},
        },
    .key = Vec2{700, 520},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, -150, 1}},
        },
};

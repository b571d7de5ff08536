#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 6 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level049 = {
    .ball = {220, 410},
    .goal = {340, 630},
    .stars = {Vec2{340, 300}, Vec2{820, 410}, Vec2{940, 300}},
    .players =
        {
            {0, {220, 520}, 315},
            {1, {580, 300}, 315},
            {2, {100, 190}, 225},
            {3, {340, 190}, 315},
            {4, {940, 520}, 225},
            {5, {940, 410}, 135},
            {6, {340, 410}, 315},
        },
    .obstacles =
        {
            {0, {820, 300}},
            {1, {940, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 80}},
        },
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

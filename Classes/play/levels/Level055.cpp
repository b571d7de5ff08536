#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level055 = {
    .ball = {340, 630},
    .goal = {220, 80},
    .stars = {Vec2{340, 520}, Vec2{580, 190}, Vec2{820, 410}},
    .players =
        {
            {0, {100, 630}, 135},
            {1, {100, 520}, 315},
            {2, {820, 520}, 315},
            {3, {580, 80}, 315},
            {4, {580, 520}, 315},
        },
    .obstacles =
        {
            {0, {820, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 190}},
            {.index = 1, .position = {100, 354}},
            {.index = 2, .position = {700, 630}},
        },
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, 250, 1.5}},
        },
};

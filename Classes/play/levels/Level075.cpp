#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 4 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level075 = {
    .ball = {580, 410},
    .goal = {940, 80},
    .stars = {Vec2{220, 190}, Vec2{340, 190}, Vec2{820, 300}},
    .players =
        {
            {0, {580, 300}, 135},
            {1, {940, 300}, 315},
            {2, {460, 80}, 315},
            {3, {460, 190}, 225},
            {4, {940, 190}, 315},
            {5, {220, 630}, 135},
        },
    .obstacles =
        {
            {0, {100, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 80}},
            {.index = 1, .position = {460, 520}, .rotation = 90},
        },
    .key = Vec2{580, 190},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 3 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level075 = {
    .ball = {700, 630},
    .goal = {580, 300},
    .stars = {Vec2{220, 300}, Vec2{580, 80}, Vec2{700, 80}},
    .players =
        {
            {0, {700, 410}, 135},
            {1, {220, 410}, 225},
            {2, {220, 80}, 225},
            {3, {460, 300}, 135},
            {4, {820, 80}, 225},
            {5, {460, 80}, 225},
        },
    .obstacles =
        {
            {0, {340, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 190}},
            {.index = 1, .position = {820, 520}, .rotation = 90},
        },
    .key = Vec2{340, 410},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

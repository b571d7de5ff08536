#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level069 = {
    .ball = {580, 300},
    .goal = {820, 190},
    .stars = {Vec2{340, 300}, Vec2{580, 410}, Vec2{700, 190}},
    .players =
        {
            {0, {220, 300}, 135},
            {1, {460, 410}, 225},
            {2, {700, 410}, 315},
            {3, {460, 300}, 225},
            {4, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {220, 80}},
            {1, {940, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 520}},
        },
    .key = Vec2{580, 190},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 150, 1}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

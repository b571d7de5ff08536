#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level069 = {
    .ball = {580, 300},
    .goal = {820, 190},
    .stars = {Vec2{340, 300}, Vec2{580, 410}, Vec2{700, 190}},
    .players =
        {
            {0, {220, 300}, 315},
            {1, {460, 410}, 225},
            {2, {700, 630}, 225},
            {3, {460, 300}, 135},
            {4, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {460, 80}},
            {1, {700, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
        },
    .key = Vec2{580, 190},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 150, 1}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

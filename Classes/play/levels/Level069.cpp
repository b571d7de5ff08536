#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 2 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level069 = {
    .ball = {580, 300},
    .goal = {940, 190},
    .stars = {Vec2{820, 190}, Vec2{340, 300}, Vec2{580, 190}},
    .players =
        {
            {0, {460, 300}, 315},
            {1, {460, 410}, 225},
            {2, {220, 410}, 135},
            {3, {220, 300}, 135},
            {4, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {580, 520}},
            {1, {700, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 520}},
        },
    .key = Vec2{700, 190},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 150, 1}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

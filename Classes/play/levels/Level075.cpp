#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 10 taps, 4 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level075 = {
    .ball = {580, 410},
    .goal = {940, 80},
    .stars = {Vec2{220, 190}, Vec2{820, 300}, Vec2{580, 190}},
    .players =
        {
            {0, {580, 300}, 225},
            {1, {940, 300}, 225},
            {2, {940, 190}, 135},
            {3, {460, 190}, 315},
            {4, {460, 80}, 135},
            {5, {220, 300}, 225},
        },
    .obstacles =
        {
            {0, {100, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 80}},
            {.index = 1, .position = {460, 300}, .rotation = 90},
        },
    .key = Vec2{700, 190},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

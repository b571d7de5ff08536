#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 3 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level055 = {
    .ball = {940, 190},
    .goal = {220, 80},
    .stars = {Vec2{700, 300}, Vec2{820, 190}, Vec2{700, 190}},
    .players =
        {
            {0, {580, 190}, 225},
            {1, {580, 300}, 225},
            {2, {460, 190}, 135},
            {3, {460, 80}, 225},
            {4, {820, 80}, 315},
        },
    .obstacles =
        {
            {0, {940, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 300}, .rotation = 90},
            {.index = 1, .position = {580, 80}},
            {.index = 2, .position = {580, 410}},
        },
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, 250, 1.5}},
        },
};

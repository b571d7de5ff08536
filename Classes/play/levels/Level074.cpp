#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 3 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level074 = {
    .ball = {700, 410},
    .goal = {100, 300},
    .stars = {Vec2{700, 190}, Vec2{940, 520}, Vec2{820, 520}},
    .players =
        {
            {0, {700, 80}, 135},
            {1, {820, 80}, 225},
            {2, {820, 630}, 315},
            {3, {820, 410}, 135},
            {4, {820, 300}, 225},
            {5, {940, 80}, 225},
            {6, {940, 410}, 225},
        },
    .obstacles =
        {
            {0, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 630}},
        },
    .key = Vec2{700, 300},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

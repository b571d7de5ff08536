#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 5 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level132 = {
    .ball = {700, 410},
    .goal = {580, 80},
    .stars = {Vec2{220, 520}, Vec2{580, 190}, Vec2{460, 410}},
    .players =
        {
            {0, {220, 410}, 135},
            {1, {220, 630}, 225},
            {2, {100, 630}, 315},
            {3, {100, 300}, 225},
            {4, {340, 300}, 315},
            {5, {340, 410}, 225},
            {6, {580, 410}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 80}},
            {.index = 1, .position = {100, 190}},
        },
    .key = Vec2{340, 520},
    .magnet = Vec2{580, 300},
    .blocker = Vec2{100, 410},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1.5}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

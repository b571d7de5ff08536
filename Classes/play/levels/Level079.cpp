#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 4 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level079 = {
    .ball = {100, 80},
    .goal = {940, 520},
    .stars = {Vec2{700, 630}, Vec2{100, 190}, Vec2{220, 410}},
    .players =
        {
            {0, {580, 520}, 315},
            {1, {220, 520}, 225},
            {2, {580, 410}, 315},
            {3, {100, 410}, 225},
            {4, {220, 80}, 315},
        },
    .obstacles =
        {
            {0, {340, 80}},
            {1, {460, 300}},
            {2, {940, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {700, 190}, .rotation = 90},
        },
    .magnet = Vec2{220, 190},
    .gears =
        {
            {GearSlot::First, {340, 300}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {700, 300}, GearSwing{SwingAxis::X, -150, 1}},
        },
};

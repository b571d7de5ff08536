#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 1 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level079 = {
    .ball = {100, 300},
    .goal = {940, 300},
    .stars = {Vec2{460, 410}, Vec2{700, 190}, Vec2{340, 630}},
    .players =
        {
            {0, {100, 520}, 225},
            {1, {460, 520}, 135},
            {2, {460, 190}, 315},
            {3, {460, 300}, 225},
            {4, {460, 630}, 225},
        },
    .obstacles =
        {
            {0, {820, 190}},
            {1, {100, 190}},
            {2, {220, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 520}},
            {.index = 1, .position = {460, 80}, .rotation = 90},
        },
    .magnet = Vec2{220, 520},
    .gears =
        {
            {GearSlot::First, {520, 410}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {520, 190}, GearSwing{SwingAxis::X, -150, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level092 = {
    .ball = {700, 520},
    .goal = {580, 520},
    .stars = {Vec2{460, 630}, Vec2{820, 630}, Vec2{340, 520}},
    .players =
        {
            {0, {940, 520}, 315},
            {1, {940, 630}, 135},
            {2, {220, 630}, 315},
            {3, {220, 520}, 225},
            {4, {100, 520}, 315},
        },
    .obstacles =
        {
            {0, {100, 630}},
            {1, {340, 410}},
        },
    .key = Vec2{460, 520},
    .magnet = Vec2{700, 630},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

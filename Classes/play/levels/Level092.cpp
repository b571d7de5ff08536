#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 5 taps, 0 of them during the flight, and 4 encounters on the three-star route.
constinit const LevelLayout level092 = {
    .ball = {700, 520},
    .goal = {580, 520},
    .stars = {Vec2{340, 630}, Vec2{340, 520}, Vec2{580, 630}},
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
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 4 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level071 = {
    .ball = {100, 520},
    .goal = {940, 630},
    .stars = {Vec2{100, 300}, Vec2{340, 300}, Vec2{580, 80}},
    .players =
        {
            {0, {460, 630}, 315},
            {1, {700, 410}, 315},
            {2, {340, 80}, 225},
            {3, {700, 630}, 135},
            {4, {100, 80}, 135},
            {5, {700, 80}, 225},
            {6, {700, 520}, 135},
            {7, {340, 410}, 225},
        },
    .obstacles =
        {
            {0, {340, 520}},
            {1, {220, 300}},
        },
    .key = Vec2{220, 80},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level068 = {
    .ball = {820, 300},
    .goal = {220, 630},
    .stars = {Vec2{340, 520}, Vec2{220, 300}, Vec2{580, 190}},
    .players =
        {
            {0, {100, 300}, 315},
            {1, {100, 190}, 315},
            {2, {340, 300}, 315},
            {3, {220, 80}, 135},
            {4, {700, 190}, 315},
            {5, {340, 630}, 315},
        },
    .key = Vec2{580, 300},
    .gears =
        {
            {GearSlot::First, {940, 304}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, -150, 1}},
        },
};

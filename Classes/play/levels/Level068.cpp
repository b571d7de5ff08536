#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 6 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level068 = {
    .ball = {940, 520},
    .goal = {220, 520},
    .stars = {Vec2{700, 520}, Vec2{340, 80}, Vec2{700, 190}},
    .players =
        {
            {0, {820, 630}, 135},
            {1, {100, 80}, 225},
            {2, {700, 630}, 225},
            {3, {580, 80}, 135},
            {4, {580, 520}, 225},
            {5, {700, 80}, 225},
        },
    .key = Vec2{340, 520},
    .gears =
        {
            {GearSlot::First, {100, 304}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, -150, 1}},
        },
};

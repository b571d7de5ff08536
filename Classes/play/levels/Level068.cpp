#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 1 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level068 = {
    .ball = {820, 300},
    .goal = {100, 630},
    .stars = {Vec2{220, 190}, Vec2{460, 300}, Vec2{220, 630}},
    .players =
        {
            {0, {100, 300}, 315},
            {1, {100, 190}, 315},
            {2, {580, 190}, 135},
            {3, {580, 300}, 315},
            {4, {340, 300}, 315},
            {5, {340, 630}, 315},
        },
    .key = Vec2{340, 520},
    .gears =
        {
            {GearSlot::First, {580, 304}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -150, 1}},
        },
};

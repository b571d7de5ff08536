#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Introduces the gears.
constinit const LevelLayout level046 = {
    .ball = {650, 100},
    .goal = {350, 350},
    .stars = {Vec2{100, 350}, Vec2{595, 580}, Vec2{940, 462}},
    .players =
        {
            {0, {100, 580}, 315},
            {1, {940, 580}, 135},
            {2, {940, 100}, 225},
            {3, {100, 100}, 135},
            {4, {940, 350}, 225},
        },
    .gears = {{GearSlot::First, {512, 350}, GearSwing{SwingAxis::Y, 200, 1}}},
};

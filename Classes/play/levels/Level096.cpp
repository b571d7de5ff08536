#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Introduces the blocker; the two gears sweep against each other across it.
constinit const LevelLayout level096 = {
    .ball = {940, 350},
    .goal = {500, 80},
    .stars = {Vec2{100, 205}, Vec2{500, 470}, Vec2{940, 470}},
    .players =
        {
            {0, {100, 350}, 225},
            {1, {100, 620}, 225},
            {2, {500, 620}, 225},
            {3, {940, 620}, 135},
            {4, {940, 80}, 135},
        },
    .obstacles = {{1, {80, 80}}},
    .blocker = Vec2{500, 350},
    .gears =
        {
            {GearSlot::First, {500, 497}, GearSwing{SwingAxis::X, 350, 1}},
            {GearSlot::Second, {500, 214}, GearSwing{SwingAxis::X, -350, 1}},
        },
};

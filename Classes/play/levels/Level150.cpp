#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Level 56 reworked: its toggle switch moves, and an opponent, a key and a gear join.
constinit const LevelLayout level150 = {
    .ball = {300, 80},
    .goal = {940, 80},
    .stars = {Vec2{940, 300}, Vec2{100, 195}, Vec2{706, 300}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {500, 80}, 135},
            {2, {500, 620}, 225},
            {3, {100, 620}, 225},
            {4, {100, 450}, 135},
            {5, {940, 450}, 225},
            {6, {500, 300}, 225},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {800, 80}},
        },
    .opponents = {{0, {940, 620}}},
    .gate = GatePlacement{.gate = {940, 300}, .toggleSwitch = {180, 300}},
    .key = Vec2{840, 300},
    .gears = {{GearSlot::First, {300, 354}, GearSwing{SwingAxis::Y, 250, 2}}},
};

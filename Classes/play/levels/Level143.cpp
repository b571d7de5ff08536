#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 12 taps, 6 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level143 = {
    .ball = {940, 520},
    .goal = {220, 80},
    .stars = {Vec2{820, 190}, Vec2{820, 80}, Vec2{460, 80}},
    .players =
        {
            {0, {940, 80}, 225},
            {1, {100, 80}, 135},
            {2, {940, 190}, 135},
            {3, {700, 190}, 225},
            {4, {700, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {700, 630}},
            {2, {340, 630}},
            {3, {100, 190}},
        },
    .gate = GatePlacement{.gate = {820, 190}, .toggleSwitch = {940, 410}},
    .key = Vec2{940, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

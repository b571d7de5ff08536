#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 10 taps, 3 of them during the flight, 12 encounters on the
// three-star route.
constinit const LevelLayout level135 = {
    .ball = {100, 520},
    .goal = {460, 80},
    .stars = {Vec2{580, 190}, Vec2{460, 190}, Vec2{100, 300}},
    .players =
        {
            {0, {100, 190}, 225},
            {1, {340, 190}, 225},
            {2, {340, 300}, 135},
            {3, {220, 300}, 225},
            {4, {220, 410}, 315},
            {5, {460, 410}, 135},
            {6, {700, 630}, 135},
        },
    .obstacles =
        {
            {0, {940, 190}},
        },
    .gate = GatePlacement{.gate = {100, 300}, .toggleSwitch = {100, 410}},
    .key = Vec2{340, 410},
    .blocker = Vec2{460, 300},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

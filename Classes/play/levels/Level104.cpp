#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level104 = {
    .ball = {220, 520},
    .goal = {820, 80},
    .stars = {Vec2{820, 300}, Vec2{460, 300}, Vec2{580, 410}},
    .players =
        {
            {0, {220, 80}, 225},
            {1, {460, 80}, 315},
            {2, {460, 410}, 225},
            {3, {700, 410}, 225},
            {4, {700, 630}, 135},
            {5, {820, 630}, 225},
        },
    .obstacles =
        {
            {0, {940, 410}},
            {1, {940, 300}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {220, 410}},
    .key = Vec2{220, 190},
    .blocker = Vec2{340, 80},
    .gears =
        {
            {GearSlot::First, {520, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

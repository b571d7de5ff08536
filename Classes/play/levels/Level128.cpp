#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 1 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level128 = {
    .ball = {460, 190},
    .goal = {820, 630},
    .stars = {Vec2{100, 190}, Vec2{580, 410}, Vec2{340, 300}},
    .players =
        {
            {0, {460, 80}, 225},
            {1, {100, 80}, 225},
            {2, {100, 300}, 225},
            {3, {460, 300}, 225},
            {4, {460, 410}, 225},
            {5, {820, 410}, 135},
        },
    .obstacles =
        {
            {0, {940, 410}},
            {1, {940, 80}},
        },
    .gate = GatePlacement{.gate = {220, 80}, .toggleSwitch = {340, 80}},
    .key = Vec2{220, 300},
    .magnet = Vec2{700, 410},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

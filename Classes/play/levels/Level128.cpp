#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level128 = {
    .ball = {100, 630},
    .goal = {460, 630},
    .stars = {Vec2{100, 520}, Vec2{460, 300}, Vec2{700, 190}},
    .players =
        {
            {0, {100, 300}, 225},
            {1, {580, 80}, 315},
            {2, {700, 80}, 225},
            {3, {580, 300}, 225},
            {4, {460, 80}, 225},
            {5, {940, 190}, 225},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {220, 630}},
        },
    .gate = GatePlacement{.gate = {460, 190}, .toggleSwitch = {220, 300}},
    .key = Vec2{100, 410},
    .magnet = Vec2{220, 520},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level111 = {
    .ball = {460, 80},
    .goal = {220, 520},
    .stars = {Vec2{100, 410}, Vec2{460, 300}, Vec2{460, 520}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {100, 300}, 225},
            {2, {580, 520}, 135},
            {3, {580, 630}, 135},
            {4, {580, 300}, 315},
        },
    .obstacles =
        {
            {1, {940, 630}},
            {0, {100, 520}},
        },
    .gate = GatePlacement{.gate = {100, 190}, .toggleSwitch = {340, 80}},
    .key = Vec2{220, 80},
    .magnet = Vec2{340, 520},
    .gears =
        {
            {GearSlot::First, {220, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {700, 410}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

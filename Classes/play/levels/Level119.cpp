#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 18 taps, 6 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level119 = {
    .ball = {580, 80},
    .goal = {100, 80},
    .stars = {Vec2{580, 410}, Vec2{340, 520}, Vec2{460, 630}},
    .players =
        {
            {0, {340, 630}, 225},
            {1, {340, 80}, 225},
            {2, {700, 630}, 315},
            {3, {700, 410}, 135},
            {4, {220, 410}, 225},
            {5, {340, 410}, 135},
        },
    .obstacles =
        {
            {0, {700, 300}},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {700, 520}},
    .key = Vec2{220, 80},
    .magnet = Vec2{220, 190},
    .blocker = Vec2{460, 410},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 7 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level128 = {
    .ball = {940, 520},
    .goal = {340, 520},
    .stars = {Vec2{460, 80}, Vec2{580, 520}, Vec2{700, 80}},
    .players =
        {
            {0, {580, 190}, 315},
            {1, {340, 190}, 135},
            {2, {820, 190}, 225},
            {3, {940, 80}, 135},
            {4, {580, 80}, 225},
            {5, {700, 190}, 135},
        },
    .obstacles =
        {
            {0, {580, 630}},
            {1, {220, 80}},
        },
    .gate = GatePlacement{.gate = {460, 190}, .toggleSwitch = {940, 300}},
    .key = Vec2{340, 300},
    .magnet = Vec2{820, 80},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

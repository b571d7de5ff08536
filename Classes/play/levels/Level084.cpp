#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level084 = {
    .ball = {100, 520},
    .goal = {940, 190},
    .stars = {Vec2{100, 300}, Vec2{220, 190}, Vec2{580, 410}},
    .players =
        {
            {0, {460, 190}, 135},
            {1, {580, 80}, 315},
            {2, {460, 630}, 225},
            {3, {700, 190}, 225},
            {4, {700, 410}, 315},
            {5, {100, 190}, 225},
            {6, {580, 630}, 315},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {820, 520}},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {580, 520}},
    .key = Vec2{700, 300},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 280, 1}},
        },
};

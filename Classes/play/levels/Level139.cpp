#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 6 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level139 = {
    .ball = {460, 410},
    .goal = {580, 410},
    .stars = {Vec2{340, 630}, Vec2{460, 630}, Vec2{580, 520}},
    .players =
        {
            {0, {460, 300}, 135},
            {1, {100, 300}, 135},
            {2, {100, 630}, 315},
            {3, {220, 630}, 315},
            {4, {220, 410}, 135},
            {5, {580, 630}, 135},
        },
    .obstacles =
        {
            {0, {940, 630}},
        },
    .gate = GatePlacement{.gate = {220, 190}, .toggleSwitch = {220, 300}},
    .key = Vec2{340, 410},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

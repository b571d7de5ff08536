#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 3 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level135 = {
    .ball = {100, 630},
    .goal = {580, 80},
    .stars = {Vec2{340, 300}, Vec2{460, 190}, Vec2{460, 300}},
    .players =
        {
            {0, {100, 190}, 315},
            {1, {220, 190}, 135},
            {2, {580, 300}, 225},
            {3, {340, 190}, 135},
            {4, {340, 410}, 135},
            {5, {220, 410}, 315},
            {6, {100, 300}, 135},
        },
    .obstacles =
        {
            {0, {700, 190}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {100, 410}},
    .key = Vec2{580, 190},
    .blocker = Vec2{820, 630},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

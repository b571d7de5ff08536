#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 5 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level061 = {
    .ball = {580, 630},
    .goal = {460, 630},
    .stars = {Vec2{220, 300}, Vec2{460, 300}, Vec2{580, 520}},
    .players =
        {
            {0, {580, 80}, 135},
            {1, {700, 354}, 135},
            {2, {580, 410}, 135},
            {3, {100, 300}, 225},
            {4, {460, 410}, 225},
            {5, {100, 80}, 225},
            {6, {940, 300}, 135},
        },
    .obstacles =
        {
            {0, {820, 520}},
            {1, {340, 630}},
        },
    .gate = GatePlacement{.gate = {220, 300}, .toggleSwitch = {340, 80}},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 150, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 0 of them during the flight, and 6 encounters on the three-star route.
constinit const LevelLayout level061 = {
    .ball = {580, 630},
    .goal = {460, 630},
    .stars = {Vec2{220, 300}, Vec2{580, 300}, Vec2{460, 520}},
    .players =
        {
            {0, {580, 410}, 135},
            {1, {700, 410}, 225},
            {2, {700, 300}, 225},
            {3, {100, 300}, 135},
            {4, {100, 410}, 225},
            {5, {460, 410}, 135},
            {6, {700, 520}, 135},
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {700, 190}},
        },
    .gate = GatePlacement{.gate = {220, 300}, .toggleSwitch = {340, 300}},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 150, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 3 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level062 = {
    .ball = {340, 80},
    .goal = {940, 520},
    .stars = {Vec2{580, 630}, Vec2{580, 300}, Vec2{580, 520}},
    .players =
        {
            {0, {820, 190}, 225},
            {1, {820, 80}, 135},
            {2, {820, 630}, 225},
            {3, {460, 630}, 315},
            {4, {220, 520}, 225},
            {5, {460, 300}, 135},
            {6, {820, 520}, 135},
        },
    .obstacles =
        {
            {0, {340, 190}},
            {1, {700, 300}},
        },
    .gate = GatePlacement{.gate = {460, 190}, .toggleSwitch = {940, 190}},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

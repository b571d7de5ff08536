#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 3 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level062 = {
    .ball = {340, 80},
    .goal = {940, 520},
    .stars = {Vec2{700, 630}, Vec2{820, 190}, Vec2{460, 80}},
    .players =
        {
            {0, {820, 80}, 225},
            {1, {460, 630}, 135},
            {2, {820, 300}, 225},
            {3, {820, 630}, 315},
            {4, {460, 300}, 225},
            {5, {340, 520}, 135},
            {6, {820, 520}, 135},
        },
    .obstacles =
        {
            {0, {220, 520}},
            {1, {700, 300}},
        },
    .gate = GatePlacement{.gate = {940, 190}, .toggleSwitch = {580, 80}},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 3 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level062 = {
    .ball = {220, 80},
    .goal = {940, 520},
    .stars = {Vec2{820, 300}, Vec2{580, 190}, Vec2{220, 520}},
    .players =
        {
            {0, {460, 190}, 315},
            {1, {820, 190}, 225},
            {2, {100, 300}, 225},
            {3, {820, 80}, 225},
            {4, {820, 630}, 315},
            {5, {820, 520}, 315},
            {6, {220, 630}, 315},
        },
    .obstacles =
        {
            {0, {700, 520}},
            {1, {220, 190}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {580, 630}},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

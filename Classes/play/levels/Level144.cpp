#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 6 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level144 = {
    .ball = {340, 80},
    .goal = {820, 520},
    .stars = {Vec2{340, 520}, Vec2{220, 300}, Vec2{700, 520}},
    .players =
        {
            {0, {220, 80}, 225},
            {1, {220, 190}, 135},
            {2, {460, 190}, 225},
            {3, {460, 80}, 225},
            {4, {460, 520}, 225},
            {5, {460, 630}, 315},
        },
    .obstacles =
        {
            {0, {220, 520}},
            {1, {100, 190}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {460, 300}},
    .key = Vec2{340, 190},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

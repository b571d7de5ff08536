#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level065 = {
    .ball = {700, 80},
    .goal = {340, 80},
    .stars = {Vec2{340, 190}, Vec2{340, 520}, Vec2{580, 520}},
    .players =
        {
            {0, {820, 80}, 225},
            {1, {460, 630}, 315},
            {2, {460, 520}, 135},
            {3, {820, 520}, 315},
            {4, {340, 630}, 135},
            {5, {340, 300}, 225},
            {6, {820, 300}, 225},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {700, 190}},
        },
    .gate = GatePlacement{.gate = {220, 410}, .toggleSwitch = {460, 300}},
    .gears =
        {
            {GearSlot::First, {100, 410}, GearSwing{SwingAxis::X, -250, 1}},
            {GearSlot::Second, {100, 300}, GearSwing{SwingAxis::X, -250, 1.5}},
        },
};

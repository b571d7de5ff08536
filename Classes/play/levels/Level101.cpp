#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level101 = {
    .ball = {820, 410},
    .goal = {460, 520},
    .stars = {Vec2{460, 190}, Vec2{340, 190}, Vec2{580, 520}},
    .players =
        {
            {0, {460, 80}, 135},
            {1, {700, 520}, 135},
            {2, {340, 80}, 225},
            {3, {820, 300}, 225},
            {4, {340, 410}, 135},
            {5, {700, 80}, 315},
            {6, {460, 300}, 225},
        },
    .obstacles =
        {
            {0, {100, 520}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {700, 410}},
    .key = Vec2{700, 300},
    .blocker = Vec2{100, 630},
    .gears =
        {
            {GearSlot::First, {220, 520}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

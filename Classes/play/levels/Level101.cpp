#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 3 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level101 = {
    .ball = {820, 410},
    .goal = {460, 520},
    .stars = {Vec2{700, 300}, Vec2{460, 80}, Vec2{580, 520}},
    .players =
        {
            {0, {820, 300}, 135},
            {1, {460, 300}, 315},
            {2, {460, 410}, 225},
            {3, {340, 300}, 135},
            {4, {340, 80}, 135},
            {5, {700, 80}, 135},
            {6, {700, 520}, 315},
        },
    .obstacles =
        {
            {0, {340, 410}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {340, 190}},
    .key = Vec2{580, 300},
    .blocker = Vec2{580, 80},
    .gears =
        {
            {GearSlot::First, {220, 630}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

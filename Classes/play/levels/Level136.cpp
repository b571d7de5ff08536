#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level136 = {
    .ball = {580, 80},
    .goal = {940, 80},
    .stars = {Vec2{580, 300}, Vec2{340, 410}, Vec2{100, 190}},
    .players =
        {
            {0, {220, 300}, 225},
            {1, {700, 300}, 225},
            {2, {700, 410}, 225},
            {3, {100, 520}, 225},
            {4, {100, 80}, 135},
            {5, {220, 80}, 135},
        },
    .gate = GatePlacement{.gate = {700, 630}, .toggleSwitch = {100, 300}},
    .key = Vec2{340, 80},
    .blocker = Vec2{100, 410},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 2}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

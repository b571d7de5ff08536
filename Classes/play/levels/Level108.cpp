#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level108 = {
    .ball = {340, 410},
    .goal = {940, 410},
    .stars = {Vec2{220, 80}, Vec2{580, 190}, Vec2{100, 190}},
    .players =
        {
            {0, {100, 410}, 225},
            {1, {100, 80}, 225},
            {2, {700, 80}, 135},
            {3, {700, 410}, 225},
            {4, {580, 410}, 315},
            {5, {580, 80}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 80}},
        },
    .gate = GatePlacement{.gate = {580, 190}, .toggleSwitch = {580, 300}},
    .key = Vec2{340, 80},
    .magnet = Vec2{820, 410},
    .blocker = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {700, 520}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 520}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

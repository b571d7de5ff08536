#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 7 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level090 = {
    .ball = {820, 410},
    .goal = {220, 80},
    .stars = {Vec2{100, 190}, Vec2{100, 520}, Vec2{460, 410}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {100, 630}, 135},
            {2, {940, 300}, 135},
            {3, {100, 80}, 225},
            {4, {700, 190}, 135},
            {5, {220, 410}, 315},
            {6, {100, 410}, 315},
        },
    .opponents =
        {
            {.index = 0, .position = {520, 190}},
            {.index = 1, .position = {460, 300}},
        },
    .gate = GatePlacement{.gate = {100, 520}, .toggleSwitch = {580, 410}},
    .key = Vec2{220, 300},
    .gears =
        {
            {GearSlot::First, {460, 630}, GearSwing{SwingAxis::X, 280, 1}},
            {GearSlot::Second, {820, 80}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

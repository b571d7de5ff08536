#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level090 = {
    .ball = {940, 410},
    .goal = {340, 80},
    .stars = {Vec2{700, 410}, Vec2{460, 630}, Vec2{700, 520}},
    .players =
        {
            {0, {340, 410}, 135},
            {1, {340, 630}, 135},
            {2, {700, 630}, 135},
            {3, {700, 300}, 225},
            {4, {580, 300}, 135},
            {5, {580, 410}, 225},
            {6, {460, 520}, 315},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 190}},
            {.index = 1, .position = {820, 190}},
        },
    .gate = GatePlacement{.gate = {460, 630}, .toggleSwitch = {460, 410}},
    .key = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {100, 520}, GearSwing{SwingAxis::X, 280, 1}},
            {GearSlot::Second, {340, 520}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

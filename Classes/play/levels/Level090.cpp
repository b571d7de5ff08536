#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 2 of them during the flight, 14 encounters on the
// three-star route.
constinit const LevelLayout level090 = {
    .ball = {820, 410},
    .goal = {340, 80},
    .stars = {Vec2{580, 630}, Vec2{460, 630}, Vec2{700, 520}},
    .players =
        {
            {0, {340, 410}, 225},
            {1, {340, 630}, 135},
            {2, {700, 630}, 135},
            {3, {700, 300}, 225},
            {4, {580, 300}, 135},
            {5, {580, 410}, 315},
            {6, {100, 630}, 135},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 630}},
            {.index = 1, .position = {580, 190}},
        },
    .gate = GatePlacement{.gate = {460, 630}, .toggleSwitch = {340, 520}},
    .key = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {520, 190}, GearSwing{SwingAxis::X, 280, 1}},
            {GearSlot::Second, {520, 520}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

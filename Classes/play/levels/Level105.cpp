#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level105 = {
    .ball = {580, 410},
    .goal = {460, 630},
    .stars = {Vec2{220, 630}, Vec2{820, 410}, Vec2{340, 410}},
    .players =
        {
            {0, {940, 410}, 225},
            {1, {940, 300}, 225},
            {2, {220, 300}, 315},
            {3, {220, 410}, 135},
            {4, {460, 410}, 135},
            {5, {100, 410}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 190}},
            {.index = 1, .position = {580, 520}},
            {.index = 2, .position = {460, 80}},
            {.index = 3, .position = {940, 190}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {820, 300}},
    .key = Vec2{580, 300},
    .magnet = Vec2{700, 410},
    .gears =
        {
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 0 of them during the flight, and 5 encounters on the three-star route.
constinit const LevelLayout level105 = {
    .ball = {700, 410},
    .goal = {460, 630},
    .stars = {Vec2{940, 630}, Vec2{100, 410}, Vec2{460, 410}},
    .players =
        {
            {0, {940, 410}, 225},
            {1, {940, 520}, 225},
            {2, {340, 520}, 225},
            {3, {340, 300}, 135},
            {4, {460, 300}, 315},
            {5, {340, 630}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 300}},
            {.index = 1, .position = {340, 190}},
            {.index = 2, .position = {220, 410}},
            {.index = 3, .position = {100, 190}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {460, 520}},
    .key = Vec2{700, 630},
    .magnet = Vec2{580, 520},
    .gears =
        {
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, -300, 1}},
        },
};

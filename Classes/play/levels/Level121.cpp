#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 4 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level121 = {
    .ball = {100, 300},
    .goal = {460, 520},
    .stars = {Vec2{580, 520}, Vec2{460, 410}, Vec2{460, 80}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {700, 80}, 135},
            {2, {700, 520}, 225},
            {3, {100, 520}, 135},
            {4, {100, 410}, 225},
            {5, {700, 410}, 135},
            {6, {580, 630}, 225},
            {7, {940, 410}, 135},
        },
    .obstacles =
        {
            {0, {940, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 410}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {820, 520}},
    .key = Vec2{220, 520},
    .blocker = Vec2{100, 190},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

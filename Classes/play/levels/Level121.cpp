#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 3 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level121 = {
    .ball = {460, 630},
    .goal = {940, 520},
    .stars = {Vec2{460, 520}, Vec2{340, 410}, Vec2{820, 80}},
    .players =
        {
            {0, {460, 80}, 135},
            {1, {700, 80}, 225},
            {2, {700, 410}, 225},
            {3, {820, 410}, 225},
            {4, {820, 300}, 135},
            {5, {340, 300}, 135},
            {6, {340, 520}, 225},
            {7, {340, 630}, 225},
        },
    .obstacles =
        {
            {0, {940, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 80}},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {700, 190}},
    .key = Vec2{580, 520},
    .blocker = Vec2{220, 520},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

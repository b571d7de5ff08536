#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level059 = {
    .ball = {220, 520},
    .goal = {700, 520},
    .stars = {Vec2{820, 630}, Vec2{340, 630}, Vec2{820, 520}},
    .players =
        {
            {0, {100, 520}, 315},
            {1, {100, 630}, 225},
            {2, {940, 630}, 135},
            {3, {940, 520}, 135},
            {4, {940, 190}, 225},
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {700, 300}},
            {2, {460, 410}},
            {3, {100, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 410}},
            {.index = 1, .position = {700, 410}},
            {.index = 2, .position = {580, 410}},
            {.index = 3, .position = {940, 300}},
        },
    .gate = GatePlacement{.gate = {700, 630}, .toggleSwitch = {460, 630}},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

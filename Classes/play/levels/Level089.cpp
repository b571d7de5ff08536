#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level089 = {
    .ball = {100, 630},
    .goal = {460, 520},
    .stars = {Vec2{580, 80}, Vec2{940, 300}, Vec2{220, 80}},
    .players =
        {
            {0, {820, 630}, 225},
            {1, {820, 190}, 315},
            {2, {940, 410}, 225},
            {3, {940, 190}, 135},
            {4, {820, 80}, 225},
            {5, {100, 80}, 225},
            {6, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {100, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 520}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {340, 300}, .toggleSwitch = {820, 410}},
    .key = Vec2{220, 630},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 1 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level089 = {
    .ball = {460, 630},
    .goal = {460, 410},
    .stars = {Vec2{820, 410}, Vec2{460, 300}, Vec2{220, 80}},
    .players =
        {
            {0, {820, 630}, 225},
            {1, {820, 190}, 135},
            {2, {100, 190}, 225},
            {3, {100, 80}, 315},
            {4, {820, 80}, 225},
            {5, {940, 80}, 225},
            {6, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {940, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {340, 80}, .toggleSwitch = {580, 630}},
    .key = Vec2{340, 190},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

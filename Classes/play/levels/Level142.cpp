#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 12 taps, 5 of them during the flight, 18 encounters on the
// three-star route.
constinit const LevelLayout level142 = {
    .ball = {220, 410},
    .goal = {100, 520},
    .stars = {Vec2{220, 520}, Vec2{820, 300}, Vec2{700, 300}},
    .players =
        {
            {0, {940, 410}, 135},
            {1, {940, 300}, 135},
            {2, {460, 300}, 225},
            {3, {460, 410}, 315},
            {4, {340, 410}, 225},
            {5, {340, 520}, 225},
        },
    .obstacles =
        {
            {0, {580, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 190}},
            {.index = 1, .position = {220, 190}, .rotation = 90},
            {.index = 2, .position = {340, 300}},
        },
    .gate = GatePlacement{.gate = {820, 300}, .toggleSwitch = {820, 410}},
    .key = Vec2{580, 300},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

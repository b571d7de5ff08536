#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 13 taps, 3 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level115 = {
    .ball = {940, 520},
    .goal = {100, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{340, 410}, Vec2{340, 80}, Vec2{340, 520}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {220, 630}, 405},
            {2, {100, 520}, 315},
            {3, {100, 410}, 225},
            {4, {460, 410}, 315},
            {5, {460, 80}, 315},
            {6, {580, 80}, 225},
        },
    .obstacles =
        {
            {0, {100, 630}},
            {1, {700, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 630}},
            {.index = 1, .position = {340, 630}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 190}, .toggleSwitch = {460, 520}},
    .key = Vec2{220, 80},
    .magnet = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 1 of them during the flight, 10 encounters on the
// three-star route.
constinit const LevelLayout level084 = {
    .ball = {100, 630},
    .goal = {460, 80},
    .stars = {Vec2{340, 80}, Vec2{100, 520}, Vec2{460, 300}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {580, 80}, 315},
            {2, {580, 630}, 315},
            {3, {460, 630}, 135},
            {4, {460, 190}, 225},
            {5, {100, 190}, 225},
            {6, {940, 190}, 315},
        },
    .obstacles =
        {
            {0, {340, 520}},
            {1, {820, 630}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {100, 300}},
    .key = Vec2{580, 520},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 280, 1}},
        },
};

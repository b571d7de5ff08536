#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 2 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level103 = {
    .ball = {220, 520},
    .goal = {820, 80},
    .stars = {Vec2{820, 520}, Vec2{580, 300}, Vec2{100, 520}},
    .players =
        {
            {0, {220, 630}, 225},
            {1, {100, 630}, 135},
            {2, {100, 300}, 315},
            {3, {820, 300}, 225},
            {4, {100, 190}, 225},
        },
    .obstacles =
        {
            {0, {820, 630}},
            {1, {940, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
        },
    .gate = GatePlacement{.gate = {700, 300}, .toggleSwitch = {460, 300}},
    .key = Vec2{100, 410},
    .gears =
        {
            {GearSlot::First, {520, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

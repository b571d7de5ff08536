#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 4 of them during the flight, 12 encounters on the
// three-star route.
constinit const LevelLayout level129 = {
    .ball = {340, 190},
    .goal = {940, 630},
    .stars = {Vec2{580, 190}, Vec2{460, 630}, Vec2{820, 630}},
    .players =
        {
            {0, {940, 190}, 315},
            {1, {460, 190}, 225},
            {2, {460, 80}, 225},
            {3, {220, 80}, 135},
            {4, {220, 520}, 225},
            {5, {100, 520}, 225},
            {6, {100, 630}, 315},
        },
    .obstacles =
        {
            {0, {580, 300}},
            {1, {940, 80}},
        },
    .gate = GatePlacement{.gate = {820, 630}, .toggleSwitch = {220, 190}},
    .key = Vec2{580, 630},
    .magnet = Vec2{220, 410},
    .blocker = Vec2{220, 630},
    .gears =
        {
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 21 taps, 8 of them during the flight, 11 encounters on the
// three-star route.
constinit const LevelLayout level109 = {
    .ball = {100, 520},
    .goal = {340, 300},
    .stars = {Vec2{820, 520}, Vec2{940, 520}, Vec2{700, 410}},
    .players =
        {
            {0, {100, 630}, 225},
            {1, {700, 630}, 315},
            {2, {700, 300}, 225},
            {3, {820, 300}, 135},
            {4, {820, 630}, 135},
            {5, {940, 630}, 315},
            {6, {940, 300}, 315},
        },
    .obstacles =
        {
            {0, {220, 190}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {220, 630}},
    .key = Vec2{580, 300},
    .magnet = Vec2{580, 630},
    .blocker = Vec2{460, 630},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 300, 1}},
            {GearSlot::Second, {340, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 2 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level102 = {
    .ball = {460, 80},
    .goal = {100, 80},
    .stars = {Vec2{220, 520}, Vec2{820, 410}, Vec2{100, 300}},
    .players =
        {
            {0, {340, 300}, 315},
            {1, {100, 520}, 315},
            {2, {340, 520}, 225},
            {3, {100, 410}, 225},
            {4, {220, 410}, 135},
            {5, {820, 520}, 225},
            {6, {820, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {700, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 190}},
        },
    .gate = GatePlacement{.gate = {220, 520}, .toggleSwitch = {700, 80}},
    .key = Vec2{460, 520},
    .blocker = Vec2{220, 630},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level095 = {
    .ball = {460, 80},
    .goal = {100, 630},
    .stars = {Vec2{700, 630}, Vec2{460, 520}, Vec2{940, 410}},
    .players =
        {
            {0, {940, 80}, 135},
            {1, {940, 520}, 135},
            {2, {580, 520}, 135},
            {3, {580, 630}, 225},
            {4, {580, 300}, 315},
        },
    .obstacles =
        {
            {0, {220, 520}},
            {1, {940, 630}},
            {2, {220, 410}},
            {3, {460, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 190}},
            {.index = 1, .position = {580, 410}},
        },
    .gate = GatePlacement{.gate = {940, 190}, .toggleSwitch = {700, 80}},
    .key = Vec2{820, 520},
    .magnet = Vec2{580, 80},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 300, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

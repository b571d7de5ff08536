#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 8 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level102 = {
    .ball = {340, 520},
    .goal = {460, 80},
    .stars = {Vec2{220, 190}, Vec2{220, 410}, Vec2{340, 630}},
    .players =
        {
            {0, {820, 520}, 135},
            {1, {820, 630}, 315},
            {2, {220, 630}, 135},
            {3, {700, 80}, 315},
            {4, {220, 300}, 315},
            {5, {460, 300}, 225},
            {6, {100, 190}, 315},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {220, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 410}},
        },
    .gate = GatePlacement{.gate = {220, 190}, .toggleSwitch = {220, 520}},
    .key = Vec2{340, 300},
    .blocker = Vec2{700, 630},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

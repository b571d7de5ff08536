#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 1 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level102 = {
    .ball = {460, 80},
    .goal = {100, 80},
    .stars = {Vec2{820, 410}, Vec2{820, 190}, Vec2{100, 300}},
    .players =
        {
            {0, {820, 80}, 315},
            {1, {820, 520}, 135},
            {2, {340, 520}, 225},
            {3, {340, 410}, 315},
            {4, {220, 410}, 225},
            {5, {220, 520}, 135},
            {6, {100, 410}, 315},
        },
    .obstacles =
        {
            {0, {340, 630}},
            {1, {580, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 80}},
        },
    .gate = GatePlacement{.gate = {100, 300}, .toggleSwitch = {460, 520}},
    .key = Vec2{700, 80},
    .blocker = Vec2{580, 520},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

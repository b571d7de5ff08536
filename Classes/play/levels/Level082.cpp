#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 2 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level082 = {
    .ball = {700, 630},
    .goal = {700, 190},
    .stars = {Vec2{940, 520}, Vec2{700, 300}, Vec2{340, 410}},
    .players =
        {
            {0, {700, 410}, 225},
            {1, {820, 410}, 225},
            {2, {820, 630}, 225},
            {3, {940, 630}, 315},
            {4, {940, 300}, 225},
            {5, {100, 300}, 135},
            {6, {220, 300}, 315},
            {7, {220, 410}, 225},
        },
    .obstacles =
        {
            {0, {940, 190}},
            {1, {100, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 190}},
        },
    .gate = GatePlacement{.gate = {580, 300}, .toggleSwitch = {820, 300}},
    .key = Vec2{700, 520},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 5 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level149 = {
    .ball = {100, 630},
    .goal = {460, 80},
    .stars = {Vec2{460, 190}, Vec2{220, 410}, Vec2{220, 520}},
    .players =
        {
            {0, {580, 630}, 315},
            {1, {580, 520}, 135},
            {2, {460, 520}, 315},
            {3, {580, 410}, 135},
            {4, {100, 410}, 135},
            {5, {100, 520}, 315},
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {820, 630}},
            {2, {340, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 630}},
            {.index = 1, .position = {580, 300}},
            {.index = 2, .position = {940, 80}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {220, 520}, .toggleSwitch = {340, 410}},
    .key = Vec2{460, 300},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 380, 3}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 2 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level083 = {
    .ball = {100, 80},
    .goal = {580, 630},
    .stars = {Vec2{220, 80}, Vec2{820, 410}, Vec2{820, 190}},
    .players =
        {
            {0, {700, 80}, 135},
            {1, {700, 410}, 225},
            {2, {940, 410}, 315},
            {3, {940, 300}, 225},
            {4, {220, 300}, 135},
            {5, {820, 300}, 135},
            {6, {820, 80}, 225},
            {7, {580, 410}, 315},
        },
    .obstacles =
        {
            {0, {700, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 520}, .rotation = 90},
            {.index = 1, .position = {940, 80}, .rotation = 90},
            {.index = 2, .position = {460, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {820, 190}, .toggleSwitch = {460, 80}},
    .key = Vec2{580, 80},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

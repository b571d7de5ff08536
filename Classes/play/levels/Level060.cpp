#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 3 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level060 = {
    .ball = {340, 190},
    .goal = {940, 410},
    .stars = {Vec2{460, 190}, Vec2{460, 300}, Vec2{820, 410}},
    .players =
        {
            {0, {580, 190}, 225},
            {1, {820, 190}, 135},
            {2, {580, 410}, 135},
            {3, {580, 520}, 315},
            {4, {820, 300}, 315},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {340, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 410}, .rotation = 90},
            {.index = 1, .position = {580, 630}, .rotation = 90},
            {.index = 2, .position = {580, 80}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {700, 300}},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 1 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level064 = {
    .ball = {220, 410},
    .goal = {700, 630},
    .stars = {Vec2{820, 80}, Vec2{940, 520}, Vec2{700, 190}},
    .players =
        {
            {0, {580, 410}, 225},
            {1, {700, 410}, 135},
            {2, {700, 80}, 225},
            {3, {940, 80}, 315},
            {4, {940, 630}, 135},
        },
    .obstacles =
        {
            {0, {580, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 410}},
            {.index = 1, .position = {220, 190}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {700, 190}, .toggleSwitch = {460, 410}},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

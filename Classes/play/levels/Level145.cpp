#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 18 taps, 6 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level145 = {
    .ball = {580, 630},
    .goal = {700, 80},
    .stars = {Vec2{940, 300}, Vec2{820, 190}, Vec2{580, 410}},
    .players =
        {
            {0, {700, 630}, 135},
            {1, {700, 190}, 135},
            {2, {940, 190}, 225},
            {3, {940, 630}, 225},
            {4, {700, 410}, 225},
            {5, {340, 410}, 225},
            {6, {340, 80}, 225},
        },
    .obstacles =
        {
            {0, {820, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 80}},
        },
    .gate = GatePlacement{.gate = {940, 300}, .toggleSwitch = {700, 300}},
    .key = Vec2{580, 80},
    .gears =
        {
            {GearSlot::First, {340, 190}, GearSwing{SwingAxis::X, 350, 2}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, 350, 2}},
        },
};

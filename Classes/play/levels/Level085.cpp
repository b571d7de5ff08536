#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 4 of them during the flight, 11 encounters on the
// three-star route.
constinit const LevelLayout level085 = {
    .ball = {100, 300},
    .goal = {940, 630},
    .stars = {Vec2{820, 410}, Vec2{820, 300}, Vec2{940, 410}},
    .players =
        {
            {0, {100, 190}, 225},
            {1, {820, 190}, 225},
            {2, {820, 80}, 135},
            {3, {940, 80}, 225},
            {4, {940, 190}, 225},
            {5, {820, 630}, 135},
            {6, {580, 630}, 225},
            {7, {100, 80}, 135},
        },
    .obstacles =
        {
            {0, {940, 520}},
            {1, {580, 300}},
        },
    .gate = GatePlacement{.gate = {820, 520}, .toggleSwitch = {340, 190}},
    .key = Vec2{220, 190},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

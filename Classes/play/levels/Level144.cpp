#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 12 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level144 = {
    .ball = {340, 80},
    .goal = {940, 410},
    .stars = {Vec2{220, 80}, Vec2{820, 520}, Vec2{340, 410}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {100, 410}, 315},
            {2, {820, 410}, 135},
            {3, {580, 410}, 135},
            {4, {580, 630}, 225},
            {5, {820, 630}, 225},
        },
    .obstacles =
        {
            {0, {220, 520}},
            {1, {820, 300}},
        },
    .gate = GatePlacement{.gate = {220, 410}, .toggleSwitch = {100, 190}},
    .key = Vec2{700, 630},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

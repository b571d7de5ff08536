#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 10 taps, 5 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level060 = {
    .ball = {340, 630},
    .goal = {820, 520},
    .stars = {Vec2{220, 300}, Vec2{340, 410}, Vec2{580, 520}},
    .players =
        {
            {0, {460, 630}, 135},
            {1, {460, 300}, 135},
            {2, {340, 300}, 315},
            {3, {340, 520}, 225},
            {4, {820, 300}, 135},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {820, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 520}, .rotation = 90},
            {.index = 1, .position = {460, 190}, .rotation = 90},
            {.index = 2, .position = {340, 190}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {460, 410}},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

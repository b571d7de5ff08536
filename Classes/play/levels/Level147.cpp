#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 2 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level147 = {
    .ball = {220, 520},
    .goal = {460, 520},
    .stars = {Vec2{580, 630}, Vec2{340, 630}, Vec2{700, 410}},
    .players =
        {
            {0, {100, 520}, 225},
            {1, {100, 630}, 225},
            {2, {820, 630}, 315},
            {3, {700, 630}, 135},
            {4, {700, 520}, 135},
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {700, 300}},
            {2, {820, 520}},
            {3, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 410}},
            {.index = 1, .position = {100, 410}, .rotation = 90},
            {.index = 2, .position = {580, 410}},
            {.index = 3, .position = {940, 300}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {460, 630}},
    .key = Vec2{220, 630},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 350, 2}},
        },
};

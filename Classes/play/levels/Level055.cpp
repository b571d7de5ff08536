#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level055 = {
    .ball = {580, 630},
    .goal = {700, 630},
    .stars = {Vec2{460, 630}, Vec2{220, 520}, Vec2{340, 630}},
    .players =
        {
            {0, {100, 630}, 315},
            {1, {100, 520}, 135},
            {2, {820, 520}, 135},
            {3, {820, 630}, 225},
            {4, {940, 520}, 225},
        },
    .obstacles =
        {
            {0, {820, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 410}},
            {.index = 1, .position = {940, 630}},
            {.index = 2, .position = {580, 190}},
        },
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, 250, 1.5}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level147 = {
    .ball = {220, 520},
    .goal = {460, 520},
    .stars = {Vec2{340, 520}, Vec2{700, 190}, Vec2{460, 630}},
    .players =
        {
            {0, {700, 520}, 135},
            {1, {100, 630}, 225},
            {2, {700, 80}, 315},
            {3, {700, 630}, 225},
            {4, {100, 520}, 135},
        },
    .obstacles =
        {
            {0, {460, 354}},
            {1, {820, 410}},
            {2, {220, 190}},
            {3, {820, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {460, 80}},
            {.index = 1, .position = {940, 520}, .rotation = 90},
            {.index = 2, .position = {220, 80}},
            {.index = 3, .position = {100, 80}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {220, 630}},
    .key = Vec2{340, 630},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 350, 2}},
        },
};

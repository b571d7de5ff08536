#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 2 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level147 = {
    .ball = {220, 520},
    .goal = {580, 520},
    .stars = {Vec2{700, 410}, Vec2{460, 630}, Vec2{220, 630}},
    .players =
        {
            {0, {700, 520}, 135},
            {1, {100, 630}, 225},
            {2, {820, 520}, 315},
            {3, {700, 630}, 135},
            {4, {100, 520}, 135},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {700, 300}},
            {2, {940, 190}},
            {3, {820, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 410}},
            {.index = 1, .position = {340, 190}, .rotation = 90},
            {.index = 2, .position = {580, 300}},
            {.index = 3, .position = {100, 80}},
        },
    .gate = GatePlacement{.gate = {940, 410}, .toggleSwitch = {340, 630}},
    .key = Vec2{580, 630},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 350, 2}},
        },
};

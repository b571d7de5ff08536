#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level082 = {
    .ball = {700, 630},
    .goal = {700, 190},
    .stars = {Vec2{340, 300}, Vec2{700, 520}, Vec2{820, 520}},
    .players =
        {
            {0, {700, 410}, 135},
            {1, {940, 300}, 225},
            {2, {820, 410}, 225},
            {3, {940, 630}, 315},
            {4, {220, 300}, 315},
            {5, {100, 410}, 225},
            {6, {820, 630}, 225},
            {7, {940, 190}, 225},
        },
    .obstacles =
        {
            {0, {460, 630}},
            {1, {340, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
        },
    .gate = GatePlacement{.gate = {580, 300}, .toggleSwitch = {700, 300}},
    .key = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 2 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level050 = {
    .ball = {340, 630},
    .goal = {220, 80},
    .stars = {Vec2{820, 410}, Vec2{340, 520}, Vec2{580, 410}},
    .players =
        {
            {0, {220, 630}, 135},
            {1, {700, 190}, 315},
            {2, {580, 300}, 225},
            {3, {460, 9470}, 225}, // parked
            {4, {820, 80}, 315},
            {5, {820, 630}, 315},
            {6, {580, 630}, 225},
            {7, {340, 300}, 225},
        },
    .obstacles =
        {
            {0, {940, 300}},
            {1, {940, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 80}},
            {.index = 1, .position = {940, 520}},
        },
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level048 = {
    .ball = {340, 410},
    .goal = {220, 80},
    .stars = {Vec2{220, 190}, Vec2{580, 410}, Vec2{580, 630}},
    .players =
        {
            {0, {220, 410}, 225},
            {1, {220, 630}, 135},
            {2, {700, 630}, 135},
            {3, {460, 9470}, 225}, // parked
            {4, {460, 630}, 225},
            {5, {460, 300}, 225},
            {6, {220, 300}, 315},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {340, 630}},
            {2, {700, 520}},
            {3, {100, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}, .rotation = 90},
        },
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

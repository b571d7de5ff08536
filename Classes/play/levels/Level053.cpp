#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 5 taps, 2 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level053 = {
    .ball = {340, 410},
    .goal = {940, 520},
    .stars = {Vec2{700, 520}, Vec2{220, 630}, Vec2{220, 520}},
    .players =
        {
            {0, {340, 520}, 315},
            {1, {100, 520}, 315},
            {2, {100, 630}, 225},
            {3, {340, 630}, 225},
            {4, {820, 630}, 225},
            {5, {580, 630}, 135},
        },
    .obstacles =
        {
            {0, {700, 80}},
            {1, {340, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 410}, .rotation = 90},
            {.index = 1, .position = {460, 630}},
            {.index = 2, .position = {100, 80}},
        },
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

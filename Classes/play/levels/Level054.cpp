#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level054 = {
    .ball = {700, 410},
    .goal = {460, 520},
    .stars = {Vec2{100, 300}, Vec2{340, 190}, Vec2{700, 630}},
    .players =
        {
            {0, {700, 300}, 135},
            {1, {100, 520}, 225},
            {2, {340, 630}, 315},
            {3, {100, 190}, 315},
            {4, {580, 190}, 225},
            {5, {340, 520}, 135},
            {6, {340, 300}, 225},
            {7, {580, 520}, 135},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {820, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 520}},
            {.index = 1, .position = {100, 80}},
        },
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

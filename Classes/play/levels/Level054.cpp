#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level054 = {
    .ball = {700, 410},
    .goal = {700, 520},
    .stars = {Vec2{580, 630}, Vec2{580, 520}, Vec2{700, 630}},
    .players =
        {
            {0, {700, 300}, 225},
            {1, {820, 300}, 135},
            {2, {820, 630}, 135},
            {3, {460, 630}, 135},
            {4, {460, 520}, 225},
            {5, {340, 520}, 315},
            {6, {340, 630}, 135},
            {7, {220, 630}, 315},
        },
    .obstacles =
        {
            {0, {940, 300}},
            {1, {220, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 80}},
            {.index = 1, .position = {340, 410}},
        },
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

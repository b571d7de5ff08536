#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 1 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level071 = {
    .ball = {580, 190},
    .goal = {940, 630},
    .stars = {Vec2{580, 410}, Vec2{460, 410}, Vec2{460, 80}},
    .players =
        {
            {0, {580, 80}, 225},
            {1, {340, 80}, 315},
            {2, {340, 410}, 135},
            {3, {700, 410}, 135},
            {4, {700, 520}, 135},
            {5, {820, 520}, 135},
            {6, {700, 630}, 225},
            {7, {700, 80}, 135},
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {460, 520}},
        },
    .key = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

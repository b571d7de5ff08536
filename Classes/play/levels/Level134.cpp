#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 5 of them during the flight, 16 encounters on the
// three-star route.
constinit const LevelLayout level134 = {
    .ball = {940, 300},
    .goal = {580, 80},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{580, 190}, Vec2{820, 410}, Vec2{460, 520}},
    .players =
        {
            {0, {940, 630}, 315},
            {1, {100, 630}, 225},
            {2, {100, 520}, 225},
            {3, {580, 520}, 135},
            {4, {580, 410}, 315},
            {5, {940, 410}, 225},
        },
    .obstacles =
        {
            {1, {940, 80}},
            {0, {940, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 520}},
            {.index = 1, .position = {340, 80}},
            {.index = 2, .position = {940, 190}},
            {.index = 3, .position = {460, 410}, .rotation = 90},
        },
    .key = Vec2{580, 630},
    .magnet = Vec2{580, 300},
    .gears =
        {
            {GearSlot::First, {820, 384}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 3 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level124 = {
    .ball = {700, 630},
    .goal = {460, 190},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{100, 520}, Vec2{700, 190}, Vec2{340, 630}},
    .players =
        {
            {0, {460, 300}, 135},
            {1, {700, 80}, 135},
            {2, {340, 354}, 225},
            {3, {820, 80}, 135},
            {4, {460, 630}, 315},
            {5, {820, 300}, 225},
            {6, {100, 630}, 225},
            {7, {460, 80}, 225},
        },
    .obstacles =
        {
            {0, {100, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 190}},
        },
    .gate = GatePlacement{.gate = {700, 190}, .toggleSwitch = {700, 300}},
    .key = Vec2{700, 520},
    .magnet = Vec2{100, 190},
    .blocker = Vec2{220, 520},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

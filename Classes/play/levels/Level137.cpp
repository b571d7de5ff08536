#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level137 = {
    .ball = {700, 300},
    .goal = {940, 630},
    .stars = {Vec2{460, 300}, Vec2{820, 80}, Vec2{700, 190}},
    .players =
        {
            {0, {940, 300}, 315},
            {1, {940, 80}, 135},
            {2, {940, 190}, 135},
            {3, {460, 630}, 225},
            {4, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {460, 80}},
            {1, {700, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
        },
    .gate = GatePlacement{.gate = {700, 190}, .toggleSwitch = {820, 190}},
    .key = Vec2{580, 190},
    .magnet = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {820, 410}, GearSwing{SwingAxis::X, 250, 2}},
            {GearSlot::Second, {100, 80}, GearSwing{SwingAxis::X, -250, 2}},
        },
};

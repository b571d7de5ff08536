#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level137 = {
    .ball = {580, 300},
    .goal = {820, 630},
    .stars = {Vec2{820, 190}, Vec2{820, 80}, Vec2{700, 630}},
    .players =
        {
            {0, {940, 300}, 315},
            {1, {940, 80}, 225},
            {2, {940, 190}, 225},
            {3, {460, 630}, 225},
            {4, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {580, 520}},
            {1, {700, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
        },
    .gate = GatePlacement{.gate = {700, 630}, .toggleSwitch = {460, 410}},
    .key = Vec2{700, 190},
    .magnet = Vec2{820, 300},
    .gears =
        {
            {GearSlot::First, {520, 410}, GearSwing{SwingAxis::X, 250, 2}},
            {GearSlot::Second, {520, 630}, GearSwing{SwingAxis::X, -250, 2}},
        },
};

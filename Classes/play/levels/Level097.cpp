#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 5 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level097 = {
    .ball = {100, 80},
    .goal = {940, 300},
    .stars = {Vec2{580, 410}, Vec2{220, 520}, Vec2{580, 300}},
    .players =
        {
            {0, {100, 630}, 135},
            {1, {220, 630}, 315},
            {2, {220, 300}, 225},
            {3, {460, 190}, 315},
            {4, {820, 190}, 135},
            {5, {580, 190}, 315},
            {6, {460, 630}, 135},
        },
    .obstacles =
        {
            {0, {580, 630}},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {100, 410}},
    .key = Vec2{100, 300},
    .blocker = Vec2{580, 520},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level101 = {
    .ball = {460, 410},
    .goal = {460, 520},
    .stars = {Vec2{340, 190}, Vec2{460, 190}, Vec2{580, 520}},
    .players =
        {
            {0, {340, 410}, 225},
            {1, {700, 520}, 225},
            {2, {820, 300}, 225},
            {3, {340, 80}, 135},
            {4, {700, 80}, 315},
            {5, {460, 80}, 135},
            {6, {460, 300}, 135},
        },
    .obstacles =
        {
            {0, {700, 630}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {700, 410}},
    .key = Vec2{700, 300},
    .blocker = Vec2{820, 190},
    .gears =
        {
            {GearSlot::First, {940, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

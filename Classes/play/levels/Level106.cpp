#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 6 of them during the flight, and 18 encounters on the three-star route.
constinit const LevelLayout level106 = {
    .ball = {100, 190},
    .goal = {220, 410},
    .stars = {Vec2{820, 300}, Vec2{820, 520}, Vec2{940, 520}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {460, 80}, 135},
            {2, {820, 80}, 225},
            {3, {820, 410}, 225},
            {4, {940, 410}, 225},
            {5, {940, 630}, 315},
        },
    .obstacles =
        {
            {0, {820, 630}},
        },
    .gate = GatePlacement{.gate = {580, 80}, .toggleSwitch = {220, 190}},
    .key = Vec2{460, 410},
    .magnet = Vec2{340, 190},
    .blocker = Vec2{700, 80},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

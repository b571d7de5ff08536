#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 3 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level109 = {
    .ball = {100, 520},
    .goal = {820, 630},
    .stars = {Vec2{700, 520}, Vec2{580, 630}, Vec2{940, 410}},
    .players =
        {
            {0, {100, 630}, 315},
            {1, {220, 630}, 315},
            {2, {700, 630}, 315},
            {3, {700, 80}, 135},
            {4, {940, 80}, 315},
            {5, {940, 630}, 225},
            {6, {580, 300}, 135},
        },
    .obstacles =
        {
            {0, {220, 190}},
        },
    .gate = GatePlacement{.gate = {940, 190}, .toggleSwitch = {700, 410}},
    .key = Vec2{220, 354},
    .magnet = Vec2{460, 630},
    .blocker = Vec2{700, 190},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 300, 1}},
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

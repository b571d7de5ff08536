#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 7 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level127 = {
    .ball = {100, 80},
    .goal = {940, 630},
    .stars = {Vec2{220, 190}, Vec2{580, 630}, Vec2{340, 520}},
    .players =
        {
            {0, {580, 520}, 135},
            {1, {220, 520}, 315},
            {2, {100, 630}, 225},
            {3, {940, 190}, 225},
            {4, {100, 520}, 225},
        },
    .obstacles =
        {
            {0, {220, 80}},
            {1, {340, 80}},
        },
    .gate = GatePlacement{.gate = {580, 630}, .toggleSwitch = {100, 190}},
    .key = Vec2{700, 630},
    .blocker = Vec2{820, 630},
    .gears =
        {
            {GearSlot::First, {520, 410}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {940, 300}, GearSwing{SwingAxis::X, -350, 1}},
        },
};

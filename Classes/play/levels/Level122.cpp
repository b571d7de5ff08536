#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 5 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level122 = {
    .ball = {100, 630},
    .goal = {940, 630},
    .stars = {Vec2{220, 520}, Vec2{220, 190}, Vec2{580, 630}},
    .players =
        {
            {0, {220, 410}, 225},
            {1, {340, 190}, 225},
            {2, {100, 520}, 225},
            {3, {220, 630}, 135},
            {4, {700, 520}, 315},
            {5, {100, 190}, 135},
            {6, {100, 410}, 315},
        },
    .obstacles =
        {
            {0, {340, 520}},
        },
    .gate = GatePlacement{.gate = {580, 630}, .toggleSwitch = {340, 630}},
    .key = Vec2{940, 520},
    .magnet = Vec2{700, 630},
    .blocker = Vec2{340, 410},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

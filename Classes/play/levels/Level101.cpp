#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 4 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level101 = {
    .ball = {460, 630},
    .goal = {220, 520},
    .stars = {Vec2{340, 300}, Vec2{460, 410}, Vec2{580, 520}},
    .players =
        {
            {0, {340, 80}, 135},
            {1, {700, 520}, 315},
            {2, {460, 80}, 225},
            {3, {340, 410}, 225},
            {4, {820, 410}, 135},
            {5, {700, 300}, 225},
            {6, {460, 300}, 135},
        },
    .obstacles =
        {
            {0, {100, 630}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {460, 520}},
    .key = Vec2{580, 300},
    .blocker = Vec2{220, 190},
    .gears =
        {
            {GearSlot::First, {580, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

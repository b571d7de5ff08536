#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 18 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level104 = {
    .ball = {580, 630},
    .goal = {820, 80},
    .stars = {Vec2{820, 410}, Vec2{580, 520}, Vec2{460, 410}},
    .players =
        {
            {0, {820, 630}, 135},
            {1, {820, 300}, 135},
            {2, {460, 80}, 225},
            {3, {580, 80}, 225},
            {4, {460, 300}, 225},
            {5, {460, 520}, 135},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {100, 630}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {580, 190}},
    .key = Vec2{700, 300},
    .blocker = Vec2{220, 384},
    .gears =
        {
            {GearSlot::First, {340, 384}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 384}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 5 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level129 = {
    .ball = {340, 190},
    .goal = {940, 80},
    .stars = {Vec2{700, 630}, Vec2{580, 410}, Vec2{580, 520}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {460, 80}, 135},
            {2, {580, 80}, 315},
            {3, {580, 630}, 135},
            {4, {820, 630}, 135},
            {5, {820, 190}, 135},
            {6, {820, 80}, 135},
        },
    .obstacles =
        {
            {0, {460, 520}},
            {1, {700, 190}},
        },
    .gate = GatePlacement{.gate = {580, 520}, .toggleSwitch = {700, 80}},
    .key = Vec2{580, 300},
    .magnet = Vec2{940, 630},
    .blocker = Vec2{820, 300},
    .gears =
        {
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

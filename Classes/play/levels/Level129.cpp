#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level129 = {
    .ball = {340, 190},
    .goal = {940, 630},
    .stars = {Vec2{580, 190}, Vec2{580, 630}, Vec2{820, 630}},
    .players =
        {
            {0, {700, 190}, 135},
            {1, {460, 190}, 315},
            {2, {460, 80}, 135},
            {3, {220, 80}, 135},
            {4, {220, 520}, 135},
            {5, {100, 520}, 315},
            {6, {100, 630}, 225},
        },
    .obstacles =
        {
            {0, {340, 520}},
            {1, {580, 300}},
        },
    .gate = GatePlacement{.gate = {820, 630}, .toggleSwitch = {220, 300}},
    .key = Vec2{220, 630},
    .magnet = Vec2{940, 190},
    .blocker = Vec2{700, 630},
    .gears =
        {
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

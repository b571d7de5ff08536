#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 3 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level085 = {
    .ball = {100, 300},
    .goal = {940, 630},
    .stars = {Vec2{940, 300}, Vec2{340, 80}, Vec2{700, 80}},
    .players =
        {
            {0, {820, 190}, 225},
            {1, {460, 630}, 135},
            {2, {940, 80}, 225},
            {3, {100, 190}, 225},
            {4, {820, 300}, 225},
            {5, {820, 520}, 135},
            {6, {460, 300}, 135},
            {7, {100, 80}, 225},
        },
    .obstacles =
        {
            {0, {940, 410}},
            {1, {700, 410}},
        },
    .gate = GatePlacement{.gate = {940, 190}, .toggleSwitch = {820, 80}},
    .key = Vec2{460, 190},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 4 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level087 = {
    .ball = {580, 80},
    .goal = {940, 630},
    .stars = {Vec2{340, 190}, Vec2{220, 520}, Vec2{940, 410}},
    .players =
        {
            {0, {340, 520}, 315},
            {1, {340, 80}, 135},
            {2, {340, 300}, 225},
            {3, {820, 520}, 225},
            {4, {940, 300}, 225},
            {5, {100, 520}, 135},
            {6, {940, 190}, 315},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {100, 80}},
        },
    .gate = GatePlacement{.gate = {220, 520}, .toggleSwitch = {340, 410}},
    .key = Vec2{820, 300},
    .gears =
        {
            {GearSlot::First, {100, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

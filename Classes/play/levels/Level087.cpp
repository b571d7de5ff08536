#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 0 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level087 = {
    .ball = {220, 80},
    .goal = {340, 410},
    .stars = {Vec2{220, 190}, Vec2{700, 190}, Vec2{940, 410}},
    .players =
        {
            {0, {100, 80}, 315},
            {1, {100, 190}, 315},
            {2, {940, 190}, 135},
            {3, {940, 80}, 315},
            {4, {340, 80}, 225},
            {5, {940, 520}, 135},
            {6, {100, 300}, 135},
        },
    .obstacles =
        {
            {0, {100, 410}},
            {1, {100, 520}},
        },
    .gate = GatePlacement{.gate = {700, 190}, .toggleSwitch = {460, 190}},
    .key = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

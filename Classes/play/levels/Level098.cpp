#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 0 of them during the flight, and 6 encounters on the three-star route.
constinit const LevelLayout level098 = {
    .ball = {340, 410},
    .goal = {580, 300},
    .stars = {Vec2{340, 190}, Vec2{460, 80}, Vec2{100, 300}},
    .players =
        {
            {0, {100, 410}, 225},
            {1, {100, 190}, 135},
            {2, {580, 190}, 225},
            {3, {580, 80}, 225},
            {4, {340, 80}, 135},
            {5, {340, 300}, 315},
        },
    .obstacles =
        {
            {0, {820, 190}},
        },
    .gate = GatePlacement{.gate = {460, 80}, .toggleSwitch = {460, 190}},
    .key = Vec2{220, 190},
    .blocker = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {940, 350}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -300, 1}},
        },
};

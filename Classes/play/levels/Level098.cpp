#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 4 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level098 = {
    .ball = {340, 410},
    .goal = {940, 80},
    .stars = {Vec2{220, 80}, Vec2{460, 190}, Vec2{220, 190}},
    .players =
        {
            {0, {340, 80}, 225},
            {1, {580, 190}, 225},
            {2, {100, 80}, 315},
            {3, {580, 80}, 135},
            {4, {100, 190}, 135},
            {5, {100, 410}, 225},
        },
    .obstacles =
        {
            {0, {700, 630}},
        },
    .gate = GatePlacement{.gate = {460, 190}, .toggleSwitch = {100, 300}},
    .key = Vec2{340, 190},
    .blocker = Vec2{700, 80},
    .gears =
        {
            {GearSlot::First, {820, 350}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {940, 354}, GearSwing{SwingAxis::Y, -300, 1}},
        },
};

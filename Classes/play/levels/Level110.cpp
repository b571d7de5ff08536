#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 8 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level110 = {
    .ball = {100, 80},
    .goal = {100, 350},
    .stars = {Vec2{700, 520}, Vec2{820, 630}, Vec2{940, 300}},
    .players =
        {
            {0, {700, 630}, 225},
            {1, {700, 80}, 225},
            {2, {340, 80}, 225},
            {3, {940, 630}, 225},
            {4, {940, 80}, 225},
            {5, {340, 350}, 135},
        },
    .obstacles =
        {
            {0, {580, 630}},
        },
    .gate = GatePlacement{.gate = {700, 520}, .toggleSwitch = {940, 470}},
    .blocker = Vec2{500, 350},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

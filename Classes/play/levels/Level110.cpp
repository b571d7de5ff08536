#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 16 taps, 8 of them during the flight, 12 encounters on the
// three-star route.
constinit const LevelLayout level110 = {
    .ball = {100, 80},
    .goal = {100, 350},
    .stars = {Vec2{700, 350}, Vec2{220, 80}, Vec2{940, 350}},
    .players =
        {
            {0, {700, 620}, 135},
            {1, {700, 80}, 135},
            {2, {340, 80}, 135},
            {3, {940, 620}, 135},
            {4, {940, 80}, 135},
            {5, {340, 350}, 225},
        },
    .obstacles =
        {
            {0, {500, 620}},
        },
    .gate = GatePlacement{.gate = {700, 350}, .toggleSwitch = {820, 620}},
    .blocker = Vec2{220, 350},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

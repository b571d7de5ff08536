#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 13 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level138 = {
    .ball = {820, 300},
    .goal = {340, 300},
    .stars = {Vec2{220, 300}, Vec2{100, 520}, Vec2{220, 630}},
    .players =
        {
            {0, {940, 300}, 315},
            {1, {940, 190}, 135},
            {2, {460, 190}, 135},
            {3, {460, 630}, 225},
            {4, {100, 630}, 225},
            {5, {100, 300}, 225},
        },
    .gate = GatePlacement{.gate = {100, 520}, .toggleSwitch = {460, 410}},
    .key = Vec2{700, 190},
    .magnet = Vec2{820, 190},
    .blocker = Vec2{100, 410},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 2}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

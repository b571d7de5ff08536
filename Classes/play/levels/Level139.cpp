#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 15 taps, 6 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level139 = {
    .ball = {460, 410},
    .goal = {340, 410},
    .stars = {Vec2{100, 410}, Vec2{220, 520}, Vec2{340, 630}},
    .players =
        {
            {0, {460, 300}, 225},
            {1, {100, 300}, 135},
            {2, {100, 630}, 135},
            {3, {220, 630}, 315},
            {4, {220, 410}, 315},
            {5, {460, 520}, 135},
        },
    .obstacles =
        {
            {0, {820, 630}},
        },
    .gate = GatePlacement{.gate = {220, 300}, .toggleSwitch = {340, 300}},
    .key = Vec2{100, 520},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 2}},
        },
};

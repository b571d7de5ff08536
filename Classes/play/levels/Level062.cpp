#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 2 of them during the flight, 10 encounters on the
// three-star route.
constinit const LevelLayout level062 = {
    .ball = {340, 80},
    .goal = {940, 520},
    .stars = {Vec2{700, 520}, Vec2{700, 190}, Vec2{580, 630}},
    .players =
        {
            {0, {700, 80}, 135},
            {1, {700, 300}, 135},
            {2, {820, 300}, 225},
            {3, {820, 520}, 135},
            {4, {460, 520}, 225},
            {5, {460, 630}, 315},
            {6, {820, 630}, 225},
        },
    .obstacles =
        {
            {0, {220, 520}},
            {1, {100, 190}},
        },
    .gate = GatePlacement{.gate = {700, 630}, .toggleSwitch = {460, 80}},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

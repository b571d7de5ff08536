#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 1 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level065 = {
    .ball = {700, 80},
    .goal = {340, 80},
    .stars = {Vec2{580, 300}, Vec2{340, 190}, Vec2{700, 520}},
    .players =
        {
            {0, {820, 80}, 315},
            {1, {820, 520}, 315},
            {2, {460, 520}, 135},
            {3, {460, 630}, 225},
            {4, {340, 630}, 135},
            {5, {340, 300}, 315},
            {6, {220, 630}, 225},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {580, 190}},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {820, 410}},
    .gears =
        {
            {GearSlot::First, {520, 630}, GearSwing{SwingAxis::X, -250, 1}},
            {GearSlot::Second, {520, 410}, GearSwing{SwingAxis::X, -250, 1.5}},
        },
};

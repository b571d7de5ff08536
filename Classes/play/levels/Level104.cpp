#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 10 taps, 1 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level104 = {
    .ball = {580, 190},
    .goal = {820, 80},
    .stars = {Vec2{820, 190}, Vec2{580, 520}, Vec2{460, 410}},
    .players =
        {
            {0, {580, 80}, 225},
            {1, {460, 80}, 225},
            {2, {460, 520}, 315},
            {3, {820, 520}, 135},
            {4, {820, 300}, 135},
            {5, {580, 300}, 225},
        },
    .obstacles =
        {
            {0, {340, 80}},
            {1, {940, 300}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {460, 190}},
    .key = Vec2{700, 520},
    .blocker = Vec2{460, 300},
    .gears =
        {
            {GearSlot::First, {520, 520}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {940, 384}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

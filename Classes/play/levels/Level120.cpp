#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Level 86's board with the gate's switch moved beside the goal: the first way there finds the
// goal locked and is sent back past the switch, and two gears swing against each other across the
// middle. 14 taps, 7 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level120 = {
    .ball = {688, 80},
    .goal = {100, 70},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{400, 280}, Vec2{548, 280}, Vec2{548, 80}},
    .players =
        {
            {0, {100, 9470}, 225}, // parked
            {1, {100, 280}, 135},
            {2, {940, 9470}, 225}, // parked
            {3, {940, 280}, 315},
            {4, {100, 620}, 135},
            {5, {940, 620}, 315},
            {6, {940, 80}, 225},
        },
    .obstacles =
        {
            {0, {400, 470}},
            {2, {700, 470}},
            {3, {700, 280}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 170}, .scale = 0.6f, .shadowScale = 0.6f},
        },
    .gate = GatePlacement{.gate = {400, 280}, .toggleSwitch = {220, 80}},
    .key = Vec2{100, 425},
    .magnet = Vec2{548, 620},
    .gears =
        {
            {GearSlot::First, {440, 450}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {790, 450}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 12 taps, 3 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level130 = {
    .ball = {700, 350},
    .goal = {940, 620},
    .stars = {Vec2{470, 620}, Vec2{820, 100}, Vec2{120, 350}},
    .players =
        {
            {0, {940, 350}, 315},
            {1, {940, 100}, 225},
            {2, {120, 100}, 225},
            {3, {120, 620}, 135},
            {4, {250, 100}, 135},
        },
    .obstacles =
        {
            {0, {250, 350}},
        },
    .opponents =
        {
            {.index = 0, .position = {470, 350}},
        },
    .gate = GatePlacement{.gate = {470, 620}, .toggleSwitch = {250, 620}},
    .key = Vec2{820, 350},
    .magnet = Vec2{700, 100},
    .blocker = Vec2{820, 620},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1.5}},
            {GearSlot::Second, {250, 354}, GearSwing{SwingAxis::Y, -250, 1.5}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// A small goal behind its lock: the goal shrinks to 0.5 while the lock on it keeps 0.7.
constinit const LevelLayout level086 = {
    .ball = {688, 80},
    .goal = {100, 70},
    .goalScale = 0.5f,
    .stars = {Vec2{400, 280}, Vec2{548, 280}, Vec2{548, 80}},
    .players =
        {
            {0, {100, 9470}, 225}, // parked
            {1, {100, 280}, 225},
            {2, {940, 9470}, 225}, // parked
            {3, {940, 280}, 135},
            {4, {100, 620}, 135},
            {5, {940, 620}, 225},
            {6, {940, 80}, 225},
        },
    .obstacles =
        {
            {0, {400, 470}},
            {2, {700, 470}},
            {3, {700, 280}},
        },
    .opponents =
        {{.index = 0, .position = {100, 170}, .rotation = 90, .scale = 0.6f, .shadowScale = 0.6f}},
    .gate = GatePlacement{.gate = {400, 280}, .toggleSwitch = {780, 280}},
    .key = Vec2{100, 425},
    .gears = {{GearSlot::First, {548, 354}, GearSwing{SwingAxis::Y, 250, 1}}},
};

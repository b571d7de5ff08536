#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level050 = {
    .ball = {940, 520},
    .goal = {220, 300},
    .stars = {Vec2{340, 630}, Vec2{940, 410}, Vec2{700, 300}},
    .players =
        {
            {0, {940, 300}, 315},
            {1, {580, 300}, 225},
            {2, {460, 300}, 315},
            {3, {460, 9470}, 225}, // parked
            {4, {580, 630}, 315},
            {5, {220, 630}, 225},
            {6, {940, 80}, 315},
            {7, {940, 630}, 225},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {460, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 80}},
            {.index = 1, .position = {340, 300}},
        },
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

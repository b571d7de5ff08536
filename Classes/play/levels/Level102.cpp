#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level102 = {
    .ball = {460, 80},
    .goal = {100, 80},
    .stars = {Vec2{580, 520}, Vec2{340, 410}, Vec2{820, 520}},
    .players =
        {
            {0, {820, 80}, 315},
            {1, {820, 190}, 225},
            {2, {940, 190}, 135},
            {3, {940, 520}, 135},
            {4, {460, 520}, 135},
            {5, {460, 410}, 225},
            {6, {100, 410}, 135},
        },
    .obstacles =
        {
            {0, {820, 630}},
            {1, {220, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 80}},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {700, 80}},
    .key = Vec2{940, 410},
    .blocker = Vec2{220, 410},
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 300, 1}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

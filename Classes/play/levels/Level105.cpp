#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 6 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level105 = {
    .ball = {580, 520},
    .goal = {460, 630},
    .stars = {Vec2{220, 410}, Vec2{460, 190}, Vec2{820, 80}},
    .players =
        {
            {0, {940, 520}, 135},
            {1, {940, 300}, 135},
            {2, {460, 300}, 225},
            {3, {460, 80}, 135},
            {4, {940, 80}, 225},
            {5, {940, 630}, 225},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 300}},
            {.index = 1, .position = {340, 80}},
            {.index = 2, .position = {580, 630}},
            {.index = 3, .position = {100, 80}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {820, 80}, .toggleSwitch = {820, 300}},
    .key = Vec2{940, 410},
    .magnet = Vec2{580, 80},
    .gears =
        {
            {GearSlot::Second, {700, 354}, GearSwing{SwingAxis::Y, -300, 1}},
        },
};

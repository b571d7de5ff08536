#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 8 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level103 = {
    .ball = {940, 410},
    .goal = {100, 80},
    .stars = {Vec2{820, 190}, Vec2{700, 520}, Vec2{820, 300}},
    .players =
        {
            {0, {940, 630}, 225},
            {1, {700, 630}, 225},
            {2, {820, 630}, 315},
            {3, {820, 410}, 135},
            {4, {100, 410}, 315},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {820, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 520}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {700, 410}},
    .key = Vec2{100, 300},
    .gears =
        {
            {GearSlot::First, {460, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

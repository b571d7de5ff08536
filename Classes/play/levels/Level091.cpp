#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 1 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level091 = {
    .ball = {820, 410},
    .goal = {220, 410},
    .stars = {Vec2{340, 410}, Vec2{220, 190}, Vec2{700, 410}},
    .players =
        {
            {0, {460, 410}, 225},
            {1, {460, 190}, 405},
            {2, {100, 190}, 225},
            {3, {100, 410}, 225},
            {4, {100, 630}, 135},
            {5, {700, 190}, 135},
        },
    .obstacles =
        {
            {0, {460, 520}},
            {1, {700, 630}},
            {2, {460, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 520}},
            {.index = 1, .position = {460, 80}},
        },
    .gate = GatePlacement{.gate = {100, 300}, .toggleSwitch = {580, 410}},
    .key = Vec2{340, 190},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

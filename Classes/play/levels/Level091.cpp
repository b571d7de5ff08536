#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level091 = {
    .ball = {940, 80},
    .goal = {220, 520},
    .stars = {Vec2{340, 80}, Vec2{340, 520}, Vec2{340, 190}},
    .players =
        {
            {0, {460, 80}, 135},
            {1, {100, 80}, 405},
            {2, {100, 190}, 225},
            {3, {460, 520}, 135},
            {4, {820, 190}, 225},
            {5, {580, 300}, 315},
        },
    .obstacles =
        {
            {0, {220, 630}},
            {1, {340, 300}},
            {2, {820, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}},
            {.index = 1, .position = {820, 410}},
        },
    .gate = GatePlacement{.gate = {580, 190}, .toggleSwitch = {220, 80}},
    .key = Vec2{580, 80},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

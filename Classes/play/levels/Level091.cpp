#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level091 = {
    .ball = {820, 410},
    .goal = {100, 190},
    .stars = {Vec2{220, 190}, Vec2{220, 300}, Vec2{580, 630}},
    .players =
        {
            {0, {220, 410}, 135},
            {1, {460, 190}, 405},
            {2, {460, 410}, 135},
            {3, {460, 630}, 225},
            {4, {100, 520}, 135},
            {5, {820, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {580, 354}},
            {2, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 630}},
            {.index = 1, .position = {340, 520}},
        },
    .gate = GatePlacement{.gate = {220, 80}, .toggleSwitch = {460, 300}},
    .key = Vec2{700, 410},
    .gears =
        {
            {GearSlot::First, {940, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {100, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

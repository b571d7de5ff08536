#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 0 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level097 = {
    .ball = {100, 520},
    .goal = {940, 300},
    .stars = {Vec2{580, 410}, Vec2{220, 520}, Vec2{700, 300}},
    .players =
        {
            {0, {100, 630}, 315},
            {1, {220, 630}, 315},
            {2, {220, 300}, 135},
            {3, {460, 300}, 225},
            {4, {460, 630}, 315},
            {5, {580, 630}, 135},
            {6, {580, 300}, 135},
        },
    .obstacles =
        {
            {0, {220, 190}},
        },
    .gate = GatePlacement{.gate = {580, 410}, .toggleSwitch = {580, 520}},
    .key = Vec2{460, 410},
    .blocker = Vec2{460, 520},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {820, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 17 taps, 6 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level143 = {
    .ball = {940, 520},
    .goal = {220, 190},
    .stars = {Vec2{700, 520}, Vec2{820, 520}, Vec2{820, 410}},
    .players =
        {
            {0, {940, 80}, 135},
            {1, {700, 80}, 135},
            {2, {820, 190}, 135},
            {3, {700, 190}, 225},
            {4, {820, 630}, 135},
        },
    .obstacles =
        {
            {0, {340, 520}},
            {1, {580, 300}},
            {2, {100, 80}},
            {3, {700, 630}},
        },
    .gate = GatePlacement{.gate = {700, 520}, .toggleSwitch = {940, 300}},
    .key = Vec2{940, 410},
    .gears =
        {
            {GearSlot::First, {460, 354}, GearSwing{SwingAxis::Y, -250, 2}},
        },
};

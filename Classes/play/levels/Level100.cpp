#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level100 = {
    .ball = {100, 190},
    .goal = {220, 300},
    .stars = {Vec2{340, 190}, Vec2{820, 520}, Vec2{820, 190}},
    .players =
        {
            {0, {940, 410}, 135},
            {1, {820, 300}, 225},
            {2, {460, 520}, 135},
            {3, {460, 190}, 135},
            {4, {820, 410}, 135},
            {5, {940, 190}, 135},
        },
    .obstacles =
        {
            {0, {820, 630}},
        },
    .gate = GatePlacement{.gate = {940, 80}, .toggleSwitch = {220, 190}},
    .key = Vec2{700, 190},
    .blocker = Vec2{340, 300},
    .gears =
        {
            {GearSlot::First, {340, 80}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {940, 630}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

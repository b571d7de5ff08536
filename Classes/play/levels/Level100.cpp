#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 16 taps, 4 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level100 = {
    .ball = {100, 190},
    .goal = {700, 190},
    .stars = {Vec2{820, 190}, Vec2{820, 520}, Vec2{820, 300}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {940, 300}, 135},
            {2, {940, 190}, 135},
            {3, {460, 300}, 225},
            {4, {820, 410}, 225},
            {5, {940, 410}, 135},
        },
    .obstacles =
        {
            {0, {820, 630}},
        },
    .gate = GatePlacement{.gate = {220, 630}, .toggleSwitch = {700, 300}},
    .key = Vec2{220, 190},
    .blocker = Vec2{700, 520},
    .gears =
        {
            {GearSlot::First, {100, 630}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {340, 80}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

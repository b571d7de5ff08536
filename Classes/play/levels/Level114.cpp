#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 15 taps, 5 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level114 = {
    .ball = {940, 300},
    .goal = {700, 520},
    .stars = {Vec2{100, 410}, Vec2{220, 630}, Vec2{460, 630}},
    .players =
        {
            {0, {340, 300}, 135},
            {1, {700, 630}, 315},
            {2, {100, 630}, 225},
            {3, {340, 520}, 135},
            {4, {100, 300}, 315},
        },
    .obstacles =
        {
            {0, {820, 354}},
            {1, {820, 80}},
        },
    .gate = GatePlacement{.gate = {220, 630}, .toggleSwitch = {580, 300}},
    .key = Vec2{580, 520},
    .magnet = Vec2{700, 80},
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

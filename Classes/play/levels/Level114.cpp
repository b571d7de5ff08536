#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 2 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level114 = {
    .ball = {940, 300},
    .goal = {580, 520},
    .stars = {Vec2{460, 520}, Vec2{340, 410}, Vec2{100, 520}},
    .players =
        {
            {0, {340, 300}, 315},
            {1, {340, 190}, 135},
            {2, {100, 190}, 315},
            {3, {100, 300}, 225},
            {4, {340, 520}, 135},
        },
    .obstacles =
        {
            {0, {100, 630}},
            {1, {460, 630}},
        },
    .gate = GatePlacement{.gate = {340, 410}, .toggleSwitch = {580, 300}},
    .key = Vec2{700, 300},
    .magnet = Vec2{220, 190},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {220, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

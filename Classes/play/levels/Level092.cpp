#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 4 of them during the flight, and 18 encounters on the three-star route.
constinit const LevelLayout level092 = {
    .ball = {100, 630},
    .goal = {700, 520},
    .stars = {Vec2{340, 300}, Vec2{580, 630}, Vec2{700, 630}},
    .players =
        {
            {0, {340, 630}, 315},
            {1, {820, 630}, 225},
            {2, {340, 190}, 135},
            {3, {340, 520}, 225},
            {4, {820, 520}, 315},
        },
    .obstacles =
        {
            {0, {700, 190}},
            {1, {100, 80}},
        },
    .key = Vec2{460, 190},
    .magnet = Vec2{460, 80},
    .gears =
        {
            {GearSlot::First, {820, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 3 of them during the flight, and 6 encounters on the three-star route.
constinit const LevelLayout level070 = {
    .ball = {100, 520},
    .goal = {820, 630},
    .stars = {Vec2{700, 630}, Vec2{580, 520}, Vec2{820, 520}},
    .players =
        {
            {0, {460, 520}, 135},
            {1, {700, 300}, 225},
            {2, {460, 630}, 225},
            {3, {940, 520}, 225},
        },
    .key = Vec2{580, 630},
    .gears =
        {
            {GearSlot::First, {340, 190}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 80}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

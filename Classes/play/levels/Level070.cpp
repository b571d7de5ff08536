#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 0 of them during the flight, and 4 encounters on the three-star route.
constinit const LevelLayout level070 = {
    .ball = {580, 80},
    .goal = {940, 630},
    .stars = {Vec2{700, 630}, Vec2{940, 300}, Vec2{820, 630}},
    .players =
        {
            {0, {940, 80}, 135},
            {1, {940, 520}, 225},
            {2, {460, 520}, 225},
            {3, {460, 630}, 225},
        },
    .key = Vec2{580, 520},
    .gears =
        {
            {GearSlot::First, {820, 410}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {100, 410}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

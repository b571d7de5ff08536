#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 3 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level067 = {
    .ball = {460, 410},
    .goal = {940, 520},
    .stars = {Vec2{820, 520}, Vec2{580, 190}, Vec2{460, 300}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {820, 190}, 225},
            {2, {820, 80}, 135},
            {3, {700, 80}, 135},
            {4, {700, 520}, 225},
            {5, {460, 520}, 225},
        },
    .obstacles =
        {
            {0, {340, 80}},
            {1, {220, 80}},
        },
    .key = Vec2{700, 410},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

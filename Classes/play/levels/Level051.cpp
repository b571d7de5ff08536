#include "play/levels/LevelRecords.h"

using engine::Vec2;

// No players at all: the ball runs along one row through the stars into the goal, and the two
// gears that sweep the row at different paces leave it one moment to be shot in.
constinit const LevelLayout level051 = {
    .ball = {100, 410},
    .goal = {940, 410},
    .stars = {Vec2{340, 410}, Vec2{580, 410}, Vec2{700, 410}},
    .obstacles =
        {
            {0, {220, 190}},
            {1, {580, 190}},
            {2, {340, 630}},
            {3, {700, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 630}},
            {.index = 1, .position = {940, 190}},
        },
    .gears =
        {
            {GearSlot::First, {220, 354}, GearSwing{SwingAxis::Y, 250, 1}},
            {GearSlot::Second, {460, 354}, GearSwing{SwingAxis::Y, 250, 1.5}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 4 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level048 = {
    .ball = {940, 410},
    .goal = {100, 190},
    .stars = {Vec2{820, 410}, Vec2{460, 520}, Vec2{580, 410}},
    .players =
        {
            {0, {220, 410}, 135},
            {1, {220, 630}, 225},
            {2, {460, 630}, 315},
            {3, {460, 9470}, 225}, // parked
            {4, {220, 520}, 135},
            {5, {100, 520}, 225},
            {6, {220, 190}, 135},
        },
    .obstacles =
        {
            {0, {700, 630}},
            {1, {460, 190}},
            {2, {100, 630}},
            {3, {820, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 520}, .rotation = 90},
        },
    .gears =
        {
            {GearSlot::First, {700, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

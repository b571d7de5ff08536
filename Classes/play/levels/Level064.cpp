#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 3 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level064 = {
    .ball = {580, 520},
    .goal = {100, 190},
    .stars = {Vec2{700, 520}, Vec2{700, 300}, Vec2{700, 190}},
    .players =
        {
            {0, {940, 520}, 315},
            {1, {940, 300}, 135},
            {2, {820, 300}, 225},
            {3, {820, 190}, 225},
            {4, {100, 300}, 225},
        },
    .obstacles =
        {
            {0, {820, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {820, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {700, 300}, .toggleSwitch = {820, 520}},
    .gears =
        {
            {GearSlot::First, {340, 354}, GearSwing{SwingAxis::Y, 250, 1}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 12 taps, 4 of them during the flight, 12 encounters on the
// three-star route.
constinit const LevelLayout level100 = {
    .ball = {100, 190},
    .goal = {700, 190},
    .stars = {Vec2{820, 190}, Vec2{820, 520}, Vec2{940, 300}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {460, 300}, 225},
            {2, {820, 300}, 225},
            {3, {820, 410}, 225},
            {4, {940, 410}, 225},
            {5, {940, 190}, 225},
        },
    .obstacles =
        {
            {0, {820, 630}},
        },
    .gate = GatePlacement{.gate = {580, 300}, .toggleSwitch = {340, 190}},
    .key = Vec2{700, 300},
    .blocker = Vec2{220, 190},
    .gears =
        {
            {GearSlot::First, {520, 630}, GearSwing{SwingAxis::X, 250, 1}},
            {GearSlot::Second, {520, 630}, GearSwing{SwingAxis::X, -250, 1}},
        },
};

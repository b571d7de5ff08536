#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Level 83's board shot the other way: the shot goes left through the first star, an obstacle
// at the end of the row sends the ball back, and the player beside the second star has to be
// turned round before the shot. 13 taps, 2 of them during the flight, and 10 encounters on the
// three-star route.
constinit const LevelLayout level123 = {
    .ball = {340, 80},
    .goal = {580, 630},
    .goalScale = 0.6f,
    .goalLockScale = 0.6f,
    .stars = {Vec2{220, 80}, Vec2{820, 410}, Vec2{820, 190}},
    .players =
        {
            {0, {700, 80}, 135},
            {1, {700, 410}, 225},
            {2, {940, 410}, 315},
            {3, {940, 300}, 225},
            {4, {220, 300}, 135},
            {5, {820, 300}, 135},
            {6, {820, 80}, 225},
            {7, {580, 410}, 315},
        },
    .obstacles =
        {
            {0, {100, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 520}, .rotation = 90},
            {.index = 1, .position = {940, 80}, .rotation = 90},
            {.index = 2, .position = {460, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {820, 190}, .toggleSwitch = {460, 80}},
    .key = Vec2{580, 80},
    .magnet = Vec2{700, 300},
    .gears =
        {
            {GearSlot::First, {580, 354}, GearSwing{SwingAxis::Y, -250, 1}},
        },
};

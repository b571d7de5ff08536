#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 2 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level058 = {
    .ball = {580, 410},
    .goal = {940, 630},
    .stars = {Vec2{460, 80}, Vec2{820, 300}, Vec2{700, 80}},
    .players =
        {
            {0, {220, 80}, 225},
            {1, {820, 80}, 225},
            {2, {220, 300}, 315},
            {3, {580, 80}, 315},
            {4, {940, 300}, 135},
            {5, {820, 190}, 225},
            {6, {940, 190}, 135},
        },
    .obstacles =
        {
            {0, {460, 410}},
            {1, {460, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 410}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {460, 80}, .toggleSwitch = {580, 300}},
};

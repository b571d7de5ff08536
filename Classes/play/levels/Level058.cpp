#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 6 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level058 = {
    .ball = {820, 520},
    .goal = {460, 520},
    .stars = {Vec2{700, 190}, Vec2{460, 410}, Vec2{940, 410}},
    .players =
        {
            {0, {820, 630}, 225},
            {1, {940, 300}, 315},
            {2, {220, 80}, 225},
            {3, {820, 300}, 315},
            {4, {940, 80}, 135},
            {5, {460, 190}, 225},
            {6, {940, 190}, 315},
        },
    .obstacles =
        {
            {0, {460, 80}},
            {1, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 80}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {700, 190}, .toggleSwitch = {580, 80}},
};

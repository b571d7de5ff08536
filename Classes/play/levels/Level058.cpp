#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 11 taps, 1 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level058 = {
    .ball = {820, 520},
    .goal = {340, 410},
    .stars = {Vec2{700, 190}, Vec2{580, 80}, Vec2{580, 190}},
    .players =
        {
            {0, {820, 300}, 135},
            {1, {940, 300}, 225},
            {2, {940, 190}, 315},
            {3, {460, 190}, 225},
            {4, {460, 80}, 315},
            {5, {340, 190}, 135},
            {6, {940, 630}, 135},
        },
    .obstacles =
        {
            {0, {820, 80}},
            {1, {220, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {820, 630}, .rotation = 90},
        },
    .gate = GatePlacement{.gate = {700, 190}, .toggleSwitch = {820, 410}},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 1 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level057 = {
    .ball = {220, 410},
    .goal = {460, 80},
    .stars = {Vec2{100, 520}, Vec2{460, 520}, Vec2{220, 630}},
    .players =
        {
            {0, {100, 410}, 225},
            {1, {100, 630}, 135},
            {2, {460, 630}, 135},
            {3, {460, 410}, 225},
            {4, {100, 80}, 225},
            {5, {940, 630}, 225},
        },
    .obstacles =
        {
            {0, {580, 410}},
            {1, {220, 190}},
            {2, {340, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 190}},
            {.index = 1, .position = {340, 410}},
            {.index = 2, .position = {580, 630}},
        },
    .gate = GatePlacement{.gate = {460, 300}, .toggleSwitch = {340, 630}},
};

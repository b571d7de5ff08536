#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 18 taps, 4 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level057 = {
    .ball = {220, 410},
    .goal = {460, 80},
    .stars = {Vec2{460, 190}, Vec2{580, 520}, Vec2{820, 520}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {100, 630}, 225},
            {2, {460, 630}, 315},
            {3, {460, 520}, 225},
            {4, {100, 80}, 225},
            {5, {340, 630}, 315},
        },
    .obstacles =
        {
            {0, {940, 520}},
            {1, {580, 410}},
            {2, {340, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 630}},
            {.index = 1, .position = {220, 300}},
            {.index = 2, .position = {580, 300}},
        },
    .gate = GatePlacement{.gate = {460, 410}, .toggleSwitch = {100, 520}},
};

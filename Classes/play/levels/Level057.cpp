#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 3 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level057 = {
    .ball = {820, 630},
    .goal = {100, 80},
    .stars = {Vec2{580, 410}, Vec2{220, 630}, Vec2{100, 520}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {100, 630}, 135},
            {2, {460, 410}, 225},
            {3, {460, 80}, 315},
            {4, {220, 80}, 225},
            {5, {460, 630}, 315},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {340, 630}},
            {2, {820, 190}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 190}},
            {.index = 1, .position = {820, 520}},
            {.index = 2, .position = {580, 190}},
        },
    .gate = GatePlacement{.gate = {220, 410}, .toggleSwitch = {340, 410}},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 1 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level043 = {
    .ball = {460, 300},
    .goal = {100, 80},
    .stars = {Vec2{460, 410}, Vec2{340, 410}, Vec2{340, 300}},
    .players =
        {
            {0, {460, 630}, 135},
            {1, {340, 630}, 135},
            {2, {340, 190}, 135},
            {3, {460, 190}, 225},
            {4, {460, 80}, 225},
            {5, {940, 190}, 135},
            {6, {820, 630}, 225},
        },
    .obstacles =
        {
            {0, {700, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 630}},
        },
};

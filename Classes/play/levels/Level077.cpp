#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 1 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level077 = {
    .ball = {340, 190},
    .goal = {220, 190},
    .stars = {Vec2{220, 80}, Vec2{100, 300}, Vec2{100, 520}},
    .players =
        {
            {0, {460, 190}, 315},
            {1, {460, 630}, 225},
            {2, {580, 630}, 225},
            {3, {580, 520}, 135},
            {4, {220, 520}, 135},
            {5, {220, 630}, 135},
            {6, {100, 630}, 225},
            {7, {100, 190}, 225},
        },
    .obstacles =
        {
            {0, {580, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 410}},
            {.index = 1, .position = {580, 190}},
            {.index = 2, .position = {700, 630}},
            {.index = 3, .position = {820, 630}},
        },
    .magnet = Vec2{340, 520},
};

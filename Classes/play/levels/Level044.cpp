#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 6 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level044 = {
    .ball = {220, 300},
    .goal = {220, 520},
    .stars = {Vec2{100, 410}, Vec2{340, 410}, Vec2{100, 520}},
    .players =
        {
            {0, {460, 190}, 315},
            {1, {340, 630}, 225},
            {2, {340, 190}, 315},
            {3, {460, 520}, 225},
            {4, {100, 630}, 315},
            {5, {460, 410}, 315},
            {6, {340, 300}, 315},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {100, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 630}},
            {.index = 1, .position = {460, 630}},
        },
};

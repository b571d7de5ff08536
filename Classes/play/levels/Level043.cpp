#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 4 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level043 = {
    .ball = {460, 300},
    .goal = {220, 80},
    .stars = {Vec2{460, 190}, Vec2{340, 520}, Vec2{460, 520}},
    .players =
        {
            {0, {460, 80}, 225},
            {1, {460, 410}, 225},
            {2, {340, 190}, 135},
            {3, {340, 630}, 225},
            {4, {460, 630}, 135},
            {5, {580, 80}, 135},
            {6, {580, 300}, 135},
        },
    .obstacles =
        {
            {0, {700, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 520}},
        },
};

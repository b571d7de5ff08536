#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 2 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level044 = {
    .ball = {220, 520},
    .goal = {340, 190},
    .stars = {Vec2{220, 410}, Vec2{580, 190}, Vec2{340, 410}},
    .players =
        {
            {0, {700, 630}, 135},
            {1, {460, 80}, 135},
            {2, {820, 190}, 315},
            {3, {100, 410}, 135},
            {4, {100, 520}, 225},
            {5, {460, 410}, 135},
            {6, {460, 190}, 135},
        },
    .obstacles =
        {
            {0, {820, 80}},
            {1, {820, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 520}},
            {.index = 1, .position = {580, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 14 taps, 6 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level072 = {
    .ball = {460, 520},
    .goal = {460, 190},
    .stars = {Vec2{580, 190}, Vec2{340, 410}, Vec2{220, 630}},
    .players =
        {
            {0, {820, 190}, 135},
            {1, {100, 630}, 135},
            {2, {460, 80}, 225},
            {3, {460, 630}, 315},
            {4, {820, 630}, 135},
            {5, {820, 410}, 135},
        },
    .obstacles =
        {
            {0, {100, 410}},
            {1, {700, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 630}},
            {.index = 1, .position = {580, 520}},
            {.index = 2, .position = {220, 80}},
            {.index = 3, .position = {340, 300}, .rotation = 90},
        },
    .key = Vec2{700, 630},
};

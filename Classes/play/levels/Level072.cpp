#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 6 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level072 = {
    .ball = {460, 300},
    .goal = {460, 190},
    .stars = {Vec2{580, 190}, Vec2{220, 630}, Vec2{700, 410}},
    .players =
        {
            {0, {700, 630}, 135},
            {1, {820, 190}, 135},
            {2, {700, 80}, 225},
            {3, {460, 630}, 135},
            {4, {580, 410}, 135},
            {5, {820, 630}, 315},
        },
    .obstacles =
        {
            {0, {100, 520}},
            {1, {100, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 300}},
            {.index = 1, .position = {580, 520}},
            {.index = 2, .position = {940, 190}},
            {.index = 3, .position = {940, 520}, .rotation = 90},
        },
    .key = Vec2{820, 410},
};

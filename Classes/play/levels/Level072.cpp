#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 3 of them during the flight, and 17 encounters on the three-star route.
constinit const LevelLayout level072 = {
    .ball = {820, 520},
    .goal = {460, 190},
    .stars = {Vec2{700, 300}, Vec2{460, 520}, Vec2{820, 300}},
    .players =
        {
            {0, {820, 630}, 315},
            {1, {700, 190}, 315},
            {2, {580, 80}, 225},
            {3, {460, 630}, 225},
            {4, {820, 80}, 315},
            {5, {700, 630}, 315},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {460, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {100, 630}},
            {.index = 2, .position = {940, 190}},
            {.index = 3, .position = {580, 410}, .rotation = 90},
        },
    .key = Vec2{580, 190},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 5 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level043 = {
    .ball = {340, 410},
    .goal = {220, 80},
    .stars = {Vec2{460, 520}, Vec2{340, 300}, Vec2{580, 190}},
    .players =
        {
            {0, {700, 190}, 135},
            {1, {460, 190}, 225},
            {2, {340, 190}, 315},
            {3, {460, 630}, 225},
            {4, {340, 520}, 135},
            {5, {940, 410}, 135},
            {6, {340, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 520}},
        },
    .opponents =
        {
            {.index = 0, .position = {700, 80}},
        },
};

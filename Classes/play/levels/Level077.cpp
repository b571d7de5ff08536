#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 4 of them during the flight, and 21 encounters on the three-star route.
constinit const LevelLayout level077 = {
    .ball = {340, 190},
    .goal = {220, 190},
    .stars = {Vec2{220, 80}, Vec2{340, 520}, Vec2{100, 520}},
    .players =
        {
            {0, {460, 190}, 225},
            {1, {460, 630}, 315},
            {2, {220, 630}, 135},
            {3, {580, 630}, 135},
            {4, {220, 520}, 225},
            {5, {100, 190}, 315},
            {6, {100, 630}, 135},
            {7, {700, 520}, 225},
        },
    .obstacles =
        {
            {0, {700, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {220, 410}},
            {.index = 1, .position = {820, 520}},
            {.index = 2, .position = {940, 410}},
            {.index = 3, .position = {580, 190}},
        },
    .magnet = Vec2{100, 410},
};

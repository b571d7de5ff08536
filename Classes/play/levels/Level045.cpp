#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 3 of them during the flight, and 18 encounters on the three-star route.
constinit const LevelLayout level045 = {
    .ball = {340, 630},
    .goal = {220, 300},
    .stars = {Vec2{580, 520}, Vec2{460, 630}, Vec2{340, 300}},
    .players =
        {
            {0, {220, 410}, 225},
            {1, {100, 630}, 225},
            {2, {220, 630}, 135},
            {3, {940, 520}, 225},
            {4, {340, 190}, 225},
            {5, {580, 410}, 135},
            {6, {580, 300}, 225},
            {7, {100, 520}, 225},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {940, 630}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 80}, .rotation = 90},
            {.index = 1, .position = {580, 80}},
            {.index = 2, .position = {100, 410}},
            {.index = 3, .position = {580, 190}},
        },
};

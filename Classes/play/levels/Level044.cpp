#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level044 = {
    .ball = {220, 410},
    .goal = {340, 190},
    .stars = {Vec2{340, 410}, Vec2{580, 190}, Vec2{460, 300}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {100, 630}, 135},
            {2, {340, 630}, 225},
            {3, {340, 300}, 225},
            {4, {700, 300}, 135},
            {5, {700, 190}, 135},
            {6, {700, 630}, 135},
        },
    .obstacles =
        {
            {0, {820, 300}},
            {1, {580, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 300}},
            {.index = 1, .position = {220, 300}},
        },
};

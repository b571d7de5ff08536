#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 3 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level072 = {
    .ball = {460, 300},
    .goal = {460, 190},
    .stars = {Vec2{580, 190}, Vec2{820, 300}, Vec2{460, 520}},
    .players =
        {
            {0, {460, 630}, 135},
            {1, {700, 630}, 135},
            {2, {700, 80}, 315},
            {3, {820, 630}, 225},
            {4, {820, 80}, 315},
            {5, {820, 190}, 135},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {940, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {340, 630}},
            {.index = 1, .position = {340, 80}},
            {.index = 2, .position = {940, 190}},
            {.index = 3, .position = {580, 80}, .rotation = 90},
        },
    .key = Vec2{580, 630},
};

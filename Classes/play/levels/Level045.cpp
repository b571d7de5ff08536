#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 1 of them during the flight, 7 encounters on the
// three-star route.
constinit const LevelLayout level045 = {
    .ball = {340, 630},
    .goal = {460, 630},
    .stars = {Vec2{340, 520}, Vec2{460, 520}, Vec2{220, 520}},
    .players =
        {
            {0, {220, 630}, 315},
            {1, {220, 410}, 225},
            {2, {100, 410}, 315},
            {3, {100, 630}, 135},
            {4, {100, 520}, 225},
            {5, {580, 520}, 225},
            {6, {580, 630}, 135},
            {7, {940, 520}, 225},
        },
    .obstacles =
        {
            {0, {460, 190}},
            {1, {580, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 300}, .rotation = 90},
            {.index = 1, .position = {700, 630}},
            {.index = 2, .position = {580, 410}},
            {.index = 3, .position = {700, 300}},
        },
};

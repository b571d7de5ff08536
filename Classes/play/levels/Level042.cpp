#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level042 = {
    .ball = {100, 410},
    .goal = {460, 80},
    .stars = {Vec2{340, 630}, Vec2{460, 520}, Vec2{580, 300}},
    .players =
        {
            {0, {460, 410}, 225},
            {1, {460, 630}, 225},
            {2, {220, 630}, 225},
            {3, {220, 300}, 315},
            {4, {820, 300}, 225},
            {5, {820, 80}, 225},
            {6, {940, 630}, 225},
            {7, {940, 9470}, 225}, // parked
        },
    .obstacles =
        {
            {0, {820, 410}},
            {1, {940, 300}},
        },
    .opponents =
        {
            {.index = 0, .position = {100, 190}},
            {.index = 1, .position = {220, 190}},
        },
};

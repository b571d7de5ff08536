#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 3 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level042 = {
    .ball = {100, 410},
    .goal = {580, 630},
    .stars = {Vec2{460, 190}, Vec2{460, 520}, Vec2{340, 630}},
    .players =
        {
            {0, {820, 410}, 225},
            {1, {820, 190}, 315},
            {2, {220, 630}, 315},
            {3, {460, 410}, 225},
            {4, {820, 630}, 225},
            {5, {460, 630}, 315},
            {6, {700, 300}, 315},
            {7, {940, 9470}, 225}, // parked
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {460, 80}},
        },
    .opponents =
        {
            {.index = 0, .position = {940, 520}},
            {.index = 1, .position = {340, 300}},
        },
};

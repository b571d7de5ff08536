#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 4 of them during the flight, and 18 encounters on the three-star route.
constinit const LevelLayout level042 = {
    .ball = {820, 410},
    .goal = {220, 410},
    .stars = {Vec2{460, 300}, Vec2{700, 410}, Vec2{700, 630}},
    .players =
        {
            {0, {820, 630}, 315},
            {1, {580, 410}, 135},
            {2, {460, 190}, 315},
            {3, {580, 630}, 135},
            {4, {460, 630}, 315},
            {5, {340, 80}, 135},
            {6, {340, 190}, 135},
            {7, {940, 9470}, 225}, // parked
        },
    .obstacles =
        {
            {0, {460, 80}},
            {1, {940, 410}},
        },
    .opponents =
        {
            {.index = 0, .position = {580, 80}},
            {.index = 1, .position = {340, 630}},
        },
};

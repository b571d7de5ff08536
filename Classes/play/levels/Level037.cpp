#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 4 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level037 = {
    .ball = {220, 520},
    .goal = {940, 190},
    .stars = {Vec2{580, 80}, Vec2{340, 410}, Vec2{580, 630}},
    .players =
        {
            {0, {820, 80}, 225},
            {1, {460, 520}, 225},
            {2, {820, 410}, 315},
            {3, {940, 520}, 225},
            {4, {340, 630}, 315},
            {5, {460, 80}, 315},
            {6, {340, 80}, 315},
            {7, {700, 630}, 135},
        },
    .obstacles =
        {
            {0, {100, 520}},
            {1, {100, 410}},
        },
};

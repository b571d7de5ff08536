#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 4 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level037 = {
    .ball = {460, 410},
    .goal = {580, 80},
    .stars = {Vec2{580, 190}, Vec2{460, 520}, Vec2{220, 410}},
    .players =
        {
            {0, {100, 410}, 135},
            {1, {100, 520}, 225},
            {2, {340, 410}, 315},
            {3, {340, 520}, 135},
            {4, {580, 520}, 135},
            {5, {100, 80}, 135},
            {6, {100, 190}, 315},
            {7, {100, 300}, 315},
        },
    .obstacles =
        {
            {0, {220, 520}},
            {1, {700, 300}},
        },
};

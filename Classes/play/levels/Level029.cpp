#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 6 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level029 = {
    .ball = {700, 520},
    .goal = {940, 80},
    .stars = {Vec2{460, 410}, Vec2{460, 300}, Vec2{820, 410}},
    .players =
        {
            {0, {700, 190}, 315},
            {1, {940, 410}, 225},
            {2, {820, 300}, 135},
            {3, {820, 190}, 315},
            {4, {700, 410}, 225},
            {5, {220, 300}, 135},
        },
    .obstacles =
        {
            {0, {220, 520}, 0.9f},
            {1, {700, 630}},
            {2, {220, 410}},
        },
};

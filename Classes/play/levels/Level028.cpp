#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 1 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level028 = {
    .ball = {460, 300},
    .goal = {820, 520},
    .stars = {Vec2{460, 630}, Vec2{820, 410}, Vec2{580, 520}},
    .players =
        {
            {0, {700, 300}, 225},
            {1, {700, 630}, 135},
            {2, {580, 630}, 315},
            {3, {100, 630}, 225},
            {4, {100, 300}, 225},
            {5, {820, 300}, 225},
        },
    .obstacles =
        {
            {0, {580, 410}},
            {1, {460, 80}},
            {2, {940, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level031 = {
    .ball = {580, 80},
    .goal = {940, 80},
    .stars = {Vec2{820, 80}, Vec2{820, 300}, Vec2{580, 410}},
    .players =
        {
            {0, {700, 300}, 315},
            {1, {580, 630}, 135},
            {2, {580, 300}, 135},
            {3, {700, 80}, 225},
            {4, {940, 300}, 135},
        },
    .obstacles =
        {
            {0, {700, 520}},
            {1, {100, 80}},
        },
};

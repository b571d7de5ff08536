#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 5 of them during the flight, and 20 encounters on the three-star route.
constinit const LevelLayout level040 = {
    .ball = {220, 300},
    .goal = {460, 520},
    .stars = {Vec2{580, 630}, Vec2{220, 190}, Vec2{460, 410}},
    .players =
        {
            {0, {100, 630}, 135},
            {1, {220, 410}, 135},
            {2, {220, 80}, 315},
            {3, {820, 410}, 315},
            {4, {700, 300}, 135},
            {5, {100, 80}, 315},
            {6, {460, 80}, 225},
            {7, {100, 300}, 135},
        },
    .obstacles =
        {
            {0, {700, 630}},
            {1, {820, 630}},
            {2, {940, 80}},
        },
};

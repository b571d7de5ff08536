#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 6 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level021 = {
    .ball = {100, 630},
    .goal = {820, 80},
    .stars = {Vec2{220, 630}, Vec2{580, 300}, Vec2{460, 300}},
    .players =
        {
            {0, {100, 300}, 135},
            {1, {820, 630}, 225},
            {2, {580, 190}, 315},
            {3, {820, 300}, 225},
            {4, {580, 630}, 135},
        },
    .obstacles =
        {
            {0, {340, 190}},
            {1, {940, 300}},
            {2, {100, 80}},
            {3, {220, 410}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 2 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level039 = {
    .ball = {100, 80},
    .goal = {220, 520},
    .stars = {Vec2{460, 190}, Vec2{820, 190}, Vec2{100, 300}},
    .players =
        {
            {0, {220, 80}, 135},
            {1, {100, 520}, 225},
            {2, {220, 190}, 135},
            {3, {100, 190}, 315},
            {4, {820, 80}, 135},
            {5, {820, 300}, 135},
        },
    .obstacles =
        {
            {0, {580, 190}},
            {1, {580, 300}},
            {2, {340, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 3 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level035 = {
    .ball = {220, 300},
    .goal = {100, 520},
    .stars = {Vec2{700, 190}, Vec2{820, 630}, Vec2{580, 300}},
    .players =
        {
            {0, {100, 80}, 225},
            {1, {340, 410}, 135},
            {2, {220, 630}, 225},
            {3, {220, 190}, 315},
            {4, {820, 190}, 225},
            {5, {100, 300}, 225},
            {6, {820, 80}, 315},
        },
    .obstacles =
        {
            {0, {940, 300}},
            {1, {940, 630}},
        },
};

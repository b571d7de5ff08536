#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 5 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level024 = {
    .ball = {100, 190},
    .goal = {460, 410},
    .stars = {Vec2{580, 80}, Vec2{460, 300}, Vec2{700, 190}},
    .players =
        {
            {0, {820, 300}, 225},
            {1, {820, 80}, 135},
            {2, {820, 190}, 315},
            {3, {220, 410}, 135},
            {4, {220, 190}, 225},
            {5, {100, 300}, 135},
        },
    .obstacles =
        {
            {0, {100, 630}},
            {1, {220, 80}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level035 = {
    .ball = {700, 630},
    .goal = {100, 630},
    .stars = {Vec2{100, 410}, Vec2{100, 190}, Vec2{700, 190}},
    .players =
        {
            {0, {820, 630}, 135},
            {1, {820, 190}, 225},
            {2, {220, 190}, 225},
            {3, {220, 80}, 225},
            {4, {100, 80}, 135},
            {5, {820, 80}, 315},
            {6, {220, 630}, 225},
        },
    .obstacles =
        {
            {0, {220, 410}},
            {1, {580, 300}},
        },
};

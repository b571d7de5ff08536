#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level019 = {
    .ball = {220, 300},
    .goal = {580, 300},
    .stars = {Vec2{580, 410}, Vec2{820, 300}, Vec2{580, 80}},
    .players =
        {
            {0, {100, 300}, 135},
            {1, {100, 80}, 315},
            {2, {820, 80}, 135},
            {3, {820, 520}, 135},
            {4, {580, 520}, 315},
            {5, {100, 520}, 135},
            {6, {220, 520}, 225},
        },
    .obstacles =
        {
            {0, {220, 410}},
            {1, {340, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level021 = {
    .ball = {460, 300},
    .goal = {820, 300},
    .stars = {Vec2{820, 520}, Vec2{700, 630}, Vec2{580, 410}},
    .players =
        {
            {0, {700, 300}, 315},
            {1, {700, 190}, 315},
            {2, {580, 190}, 135},
            {3, {580, 630}, 135},
            {4, {820, 630}, 135},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {940, 80}},
            {2, {100, 300}},
            {3, {100, 410}},
        },
};

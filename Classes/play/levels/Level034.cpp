#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 1 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level034 = {
    .ball = {700, 520},
    .goal = {700, 80},
    .stars = {Vec2{940, 300}, Vec2{940, 190}, Vec2{940, 410}},
    .players =
        {
            {0, {820, 520}, 135},
            {1, {820, 630}, 315},
            {2, {940, 520}, 315},
            {3, {940, 80}, 225},
            {4, {700, 630}, 315},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {220, 80}},
            {2, {100, 190}},
        },
};

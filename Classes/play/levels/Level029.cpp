#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level029 = {
    .ball = {700, 80},
    .goal = {220, 80},
    .stars = {Vec2{820, 300}, Vec2{340, 300}, Vec2{940, 190}},
    .players =
        {
            {0, {700, 190}, 315},
            {1, {820, 190}, 225},
            {2, {820, 80}, 135},
            {3, {940, 80}, 315},
            {4, {940, 300}, 135},
            {5, {220, 300}, 135},
        },
    .obstacles =
        {
            {0, {460, 630}, 0.9f},
            {1, {100, 80}},
            {2, {940, 630}},
        },
};

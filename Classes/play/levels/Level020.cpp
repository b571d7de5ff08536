#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 2 taps, 1 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level020 = {
    .ball = {340, 80},
    .goal = {460, 80},
    .stars = {Vec2{460, 410}, Vec2{220, 410}, Vec2{460, 300}},
    .players =
        {
            {0, {220, 80}, 315},
            {1, {220, 520}, 225},
            {2, {100, 520}, 315},
            {3, {100, 630}, 135},
            {4, {220, 630}, 135},
            {5, {460, 630}, 225},
            {6, {100, 410}, 135},
        },
    .obstacles =
        {
            {0, {700, 630}},
            {1, {340, 520}},
        },
};

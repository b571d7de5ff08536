#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level040 = {
    .ball = {340, 630},
    .goal = {460, 630},
    .stars = {Vec2{460, 410}, Vec2{460, 300}, Vec2{220, 190}},
    .players =
        {
            {0, {340, 520}, 225},
            {1, {100, 520}, 225},
            {2, {100, 630}, 225},
            {3, {220, 630}, 225},
            {4, {220, 80}, 315},
            {5, {460, 80}, 225},
            {6, {100, 300}, 135},
            {7, {100, 80}, 315},
        },
    .obstacles =
        {
            {0, {820, 190}},
            {1, {340, 300}},
            {2, {700, 410}},
        },
};

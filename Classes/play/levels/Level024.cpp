#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level024 = {
    .ball = {100, 80},
    .goal = {700, 80},
    .stars = {Vec2{460, 190}, Vec2{580, 190}, Vec2{460, 80}},
    .players =
        {
            {0, {100, 300}, 315},
            {1, {820, 300}, 135},
            {2, {820, 190}, 225},
            {3, {820, 80}, 225},
            {4, {340, 190}, 135},
            {5, {340, 80}, 135},
        },
    .obstacles =
        {
            {0, {940, 190}},
            {1, {940, 80}},
        },
};

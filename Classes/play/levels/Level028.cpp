#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 3 taps, 1 of them during the flight, 9 encounters on the
// three-star route.
constinit const LevelLayout level028 = {
    .ball = {220, 300},
    .goal = {820, 520},
    .stars = {Vec2{340, 630}, Vec2{700, 410}, Vec2{700, 520}},
    .players =
        {
            {0, {100, 300}, 225},
            {1, {100, 630}, 135},
            {2, {700, 630}, 225},
            {3, {700, 300}, 225},
            {4, {820, 300}, 225},
            {5, {820, 80}, 225},
        },
    .obstacles =
        {
            {0, {940, 190}},
            {1, {460, 80}},
            {2, {940, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 4 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level031 = {
    .ball = {460, 520},
    .goal = {940, 80},
    .stars = {Vec2{820, 80}, Vec2{700, 80}, Vec2{820, 300}},
    .players =
        {
            {0, {700, 520}, 135},
            {1, {700, 300}, 225},
            {2, {580, 300}, 315},
            {3, {580, 80}, 135},
            {4, {940, 300}, 135},
        },
    .obstacles =
        {
            {0, {220, 190}},
            {1, {700, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 4 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level029 = {
    .ball = {700, 80},
    .goal = {220, 80},
    .stars = {Vec2{940, 520}, Vec2{940, 190}, Vec2{820, 300}},
    .players =
        {
            {0, {820, 190}, 135},
            {1, {820, 80}, 225},
            {2, {940, 300}, 225},
            {3, {220, 300}, 225},
            {4, {700, 190}, 315},
            {5, {940, 80}, 135},
        },
    .obstacles =
        {
            {0, {340, 410}, 0.9f},
            {1, {940, 630}},
            {2, {340, 520}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 3 encounters on the
// three-star route.
constinit const LevelLayout level027 = {
    .ball = {220, 300},
    .goal = {940, 520},
    .stars = {Vec2{460, 190}, Vec2{340, 190}, Vec2{820, 520}},
    .players =
        {
            {0, {220, 190}, 315},
            {1, {580, 190}, 135},
            {2, {580, 520}, 225},
            {3, {940, 190}, 135},
        },
    .obstacles =
        {
            {0, {340, 410}},
            {1, {460, 630}},
            {2, {100, 300}},
        },
};

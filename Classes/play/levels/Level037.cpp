#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 1 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level037 = {
    .ball = {460, 630},
    .goal = {100, 80},
    .stars = {Vec2{340, 410}, Vec2{340, 300}, Vec2{220, 520}},
    .players =
        {
            {0, {340, 630}, 315},
            {1, {340, 80}, 135},
            {2, {220, 80}, 135},
            {3, {220, 630}, 135},
            {4, {220, 300}, 225},
            {5, {100, 300}, 225},
            {6, {100, 520}, 315},
            {7, {940, 80}, 225},
        },
    .obstacles =
        {
            {0, {100, 630}},
            {1, {940, 190}},
        },
};

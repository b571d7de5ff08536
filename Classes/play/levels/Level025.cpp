#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level025 = {
    .ball = {820, 520},
    .goal = {940, 630},
    .stars = {Vec2{580, 520}, Vec2{100, 300}, Vec2{340, 300}},
    .players =
        {
            {0, {100, 520}, 135},
            {1, {100, 190}, 135},
            {2, {220, 190}, 225},
            {3, {220, 80}, 315},
            {4, {340, 80}, 225},
            {5, {340, 630}, 225},
            {6, {100, 630}, 135},
            {7, {700, 190}, 225},
        },
    .obstacles =
        {
            {0, {460, 80}},
            {1, {220, 300}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 8 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level031 = {
    .ball = {460, 520},
    .goal = {940, 80},
    .stars = {Vec2{820, 80}, Vec2{700, 80}, Vec2{580, 520}},
    .players =
        {
            {0, {700, 520}, 315},
            {1, {700, 300}, 315},
            {2, {580, 300}, 315},
            {3, {580, 80}, 135},
            {4, {940, 300}, 225},
        },
    .obstacles =
        {
            {0, {340, 190}},
            {1, {700, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 3 taps, 1 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level004 = {
    .ball = {460, 630},
    .goal = {220, 520},
    .stars = {Vec2{460, 410}, Vec2{220, 410}, Vec2{460, 520}},
    .players =
        {
            {0, {460, 190}, 315},
            {1, {220, 190}, 225},
            {2, {220, 300}, 225},
            {3, {100, 300}, 225},
            {4, {100, 80}, 225},
            {5, {220, 80}, 315},
            {6, {100, 190}, 315},
            {7, {580, 190}, 225},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 3 taps, 1 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level004 = {
    .ball = {460, 630},
    .goal = {220, 520},
    .stars = {Vec2{460, 520}, Vec2{220, 410}, Vec2{100, 410}},
    .players =
        {
            {0, {820, 630}, 225},
            {1, {460, 190}, 315},
            {2, {940, 190}, 135},
            {3, {220, 190}, 315},
            {4, {100, 300}, 315},
            {5, {100, 520}, 315},
            {6, {220, 300}, 225},
            {7, {820, 80}, 315},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 3 taps, 1 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level006 = {
    .ball = {220, 80},
    .goal = {700, 630},
    .stars = {Vec2{820, 520}, Vec2{820, 630}, Vec2{340, 410}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {220, 410}, 135},
            {2, {460, 190}, 225},
            {3, {100, 80}, 225},
            {4, {940, 630}, 135},
            {5, {940, 410}, 225},
            {6, {940, 520}, 225},
        },
};

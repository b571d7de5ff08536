#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 4 taps, 0 of them during the flight, and 5 encounters on the three-star route.
constinit const LevelLayout level003 = {
    .ball = {100, 80},
    .goal = {100, 410},
    .stars = {Vec2{340, 190}, Vec2{340, 410}, Vec2{340, 300}},
    .players =
        {
            {0, {340, 80}, 315},
            {1, {340, 520}, 225},
            {2, {220, 520}, 315},
            {3, {100, 630}, 135},
            {4, {340, 630}, 135},
            {5, {220, 630}, 315},
            {6, {820, 80}, 315},
        },
};

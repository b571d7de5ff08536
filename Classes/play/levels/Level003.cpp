#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level003 = {
    .ball = {100, 80},
    .goal = {100, 410},
    .stars = {Vec2{100, 520}, Vec2{220, 80}, Vec2{340, 300}},
    .players =
        {
            {0, {340, 80}, 315},
            {1, {340, 520}, 225},
            {2, {220, 520}, 225},
            {3, {220, 630}, 225},
            {4, {100, 630}, 315},
            {5, {820, 630}, 225},
            {6, {220, 300}, 315},
        },
};

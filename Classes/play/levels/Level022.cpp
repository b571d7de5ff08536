#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level022 = {
    .ball = {820, 630},
    .goal = {220, 190},
    .stars = {Vec2{460, 630}, Vec2{220, 520}, Vec2{220, 410}},
    .players =
        {
            {0, {340, 630}, 225},
            {1, {340, 190}, 135},
            {2, {340, 300}, 135},
            {3, {100, 300}, 315},
            {4, {100, 630}, 135},
            {5, {220, 630}, 225},
            {6, {580, 190}, 225},
            {7, {820, 300}, 315},
        },
    .obstacles =
        {
            {0, {100, 190}},
            {1, {820, 190}},
        },
};

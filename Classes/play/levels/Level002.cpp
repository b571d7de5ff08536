#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 3 taps, 0 of them during the flight, 3 encounters on the
// three-star route.
constinit const LevelLayout level002 = {
    .ball = {340, 190},
    .goal = {580, 190},
    .stars = {Vec2{100, 410}, Vec2{580, 520}, Vec2{580, 410}},
    .players =
        {
            {0, {100, 190}, 225},
            {1, {100, 630}, 135},
            {2, {580, 630}, 135},
        },
};

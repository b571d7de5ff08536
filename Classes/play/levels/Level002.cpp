#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 3 taps, 0 of them during the flight, and 3 encounters on the three-star route.
constinit const LevelLayout level002 = {
    .ball = {700, 190},
    .goal = {580, 80},
    .stars = {Vec2{220, 190}, Vec2{100, 520}, Vec2{580, 410}},
    .players =
        {
            {0, {100, 190}, 135},
            {1, {100, 630}, 135},
            {2, {580, 630}, 225},
        },
};

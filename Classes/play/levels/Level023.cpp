#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 3 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level023 = {
    .ball = {580, 80},
    .goal = {940, 630},
    .stars = {Vec2{340, 520}, Vec2{700, 300}, Vec2{100, 410}},
    .players =
        {
            {0, {580, 630}, 225},
            {1, {820, 520}, 225},
            {2, {820, 630}, 135},
            {3, {220, 520}, 135},
            {4, {100, 630}, 135},
            {5, {820, 300}, 135},
            {6, {580, 300}, 225},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {700, 190}},
            {2, {340, 300}},
        },
};

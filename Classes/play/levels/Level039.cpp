#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 5 taps, 2 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level039 = {
    .ball = {100, 520},
    .goal = {580, 630},
    .stars = {Vec2{340, 300}, Vec2{580, 300}, Vec2{220, 190}},
    .players =
        {
            {0, {820, 520}, 135},
            {1, {820, 630}, 225},
            {2, {700, 520}, 225},
            {3, {700, 300}, 225},
            {4, {220, 300}, 315},
            {5, {220, 630}, 135},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {220, 80}},
            {2, {100, 300}},
        },
};

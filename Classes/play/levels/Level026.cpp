#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 12 taps, 1 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level026 = {
    .ball = {220, 300},
    .goal = {220, 630},
    .stars = {Vec2{220, 520}, Vec2{700, 300}, Vec2{340, 410}},
    .players =
        {
            {0, {340, 630}, 225},
            {1, {820, 300}, 135},
            {2, {340, 190}, 135},
            {3, {820, 630}, 225},
            {4, {220, 190}, 135},
            {5, {820, 520}, 135},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {580, 520}},
        },
};

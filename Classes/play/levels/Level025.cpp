#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 2 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level025 = {
    .ball = {700, 520},
    .goal = {940, 190},
    .stars = {Vec2{340, 410}, Vec2{460, 300}, Vec2{580, 190}},
    .players =
        {
            {0, {220, 300}, 135},
            {1, {340, 300}, 225},
            {2, {580, 300}, 135},
            {3, {220, 190}, 225},
            {4, {100, 190}, 315},
            {5, {340, 190}, 315},
            {6, {100, 520}, 225},
            {7, {340, 630}, 135},
        },
    .obstacles =
        {
            {0, {820, 630}},
            {1, {220, 410}},
        },
};

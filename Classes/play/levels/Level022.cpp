#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 1 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level022 = {
    .ball = {820, 630},
    .goal = {220, 80},
    .stars = {Vec2{460, 190}, Vec2{580, 410}, Vec2{580, 520}},
    .players =
        {
            {0, {700, 630}, 225},
            {1, {220, 630}, 135},
            {2, {340, 300}, 315},
            {3, {700, 190}, 135},
            {4, {580, 300}, 225},
            {5, {580, 630}, 135},
            {6, {340, 190}, 135},
            {7, {340, 630}, 135},
        },
    .obstacles =
        {
            {0, {340, 80}},
            {1, {100, 80}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 2 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level037 = {
    .ball = {460, 80},
    .goal = {700, 190},
    .stars = {Vec2{700, 300}, Vec2{220, 300}, Vec2{340, 300}},
    .players =
        {
            {0, {220, 80}, 315},
            {1, {220, 190}, 225},
            {2, {340, 410}, 135},
            {3, {220, 410}, 225},
            {4, {340, 630}, 225},
            {5, {100, 410}, 225},
            {6, {700, 410}, 225},
            {7, {340, 190}, 225},
        },
    .obstacles =
        {
            {0, {220, 630}},
            {1, {820, 520}},
        },
};

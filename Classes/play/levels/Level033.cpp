#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 2 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level033 = {
    .ball = {220, 410},
    .goal = {940, 520},
    .stars = {Vec2{340, 630}, Vec2{100, 410}, Vec2{220, 190}},
    .players =
        {
            {0, {220, 300}, 135},
            {1, {100, 300}, 135},
            {2, {940, 300}, 135},
            {3, {100, 190}, 315},
            {4, {100, 630}, 315},
            {5, {940, 190}, 315},
        },
    .obstacles =
        {
            {0, {460, 520}},
            {1, {340, 300}},
            {2, {820, 630}},
            {3, {220, 520}},
        },
};

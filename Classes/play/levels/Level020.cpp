#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 4 taps, 3 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level020 = {
    .ball = {340, 80},
    .goal = {460, 300},
    .stars = {Vec2{460, 410}, Vec2{580, 520}, Vec2{580, 80}},
    .players =
        {
            {0, {700, 520}, 225},
            {1, {220, 520}, 135},
            {2, {460, 630}, 225},
            {3, {940, 80}, 315},
            {4, {220, 630}, 315},
            {5, {460, 520}, 315},
            {6, {220, 80}, 315},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {580, 190}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 1 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level027 = {
    .ball = {220, 410},
    .goal = {820, 190},
    .stars = {Vec2{340, 520}, Vec2{220, 190}, Vec2{460, 300}},
    .players =
        {
            {0, {220, 520}, 315},
            {1, {580, 520}, 315},
            {2, {220, 300}, 225},
            {3, {580, 190}, 135},
        },
    .obstacles =
        {
            {0, {100, 190}},
            {1, {940, 300}},
            {2, {700, 630}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 6 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level018 = {
    .ball = {100, 520},
    .goal = {700, 630},
    .stars = {Vec2{580, 190}, Vec2{820, 520}, Vec2{220, 520}},
    .players =
        {
            {0, {940, 520}, 315},
            {1, {580, 630}, 135},
            {2, {580, 520}, 135},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {580, 80}},
            {2, {220, 630}},
        },
};

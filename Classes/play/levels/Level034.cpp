#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 5 of them during the flight, and 15 encounters on the three-star route.
constinit const LevelLayout level034 = {
    .ball = {820, 630},
    .goal = {340, 520},
    .stars = {Vec2{820, 520}, Vec2{460, 630}, Vec2{700, 80}},
    .players =
        {
            {0, {940, 630}, 135},
            {1, {700, 520}, 315},
            {2, {580, 80}, 225},
            {3, {940, 520}, 225},
            {4, {940, 80}, 315},
        },
    .obstacles =
        {
            {0, {700, 300}},
            {1, {340, 80}},
            {2, {100, 630}},
        },
};

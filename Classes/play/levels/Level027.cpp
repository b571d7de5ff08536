#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 4 taps, 2 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level027 = {
    .ball = {460, 300},
    .goal = {940, 300},
    .stars = {Vec2{700, 190}, Vec2{460, 190}, Vec2{820, 300}},
    .players =
        {
            {0, {460, 80}, 225},
            {1, {700, 80}, 315},
            {2, {700, 300}, 225},
            {3, {940, 80}, 135},
        },
    .obstacles =
        {
            {0, {700, 630}},
            {1, {940, 630}},
            {2, {340, 300}},
        },
};

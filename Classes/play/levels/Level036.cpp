#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 2 of them during the flight, and 12 encounters on the three-star route.
constinit const LevelLayout level036 = {
    .ball = {700, 520},
    .goal = {820, 190},
    .stars = {Vec2{340, 300}, Vec2{820, 80}, Vec2{700, 80}},
    .players =
        {
            {0, {940, 80}, 315},
            {1, {820, 410}, 135},
            {2, {340, 190}, 135},
            {3, {700, 190}, 135},
            {4, {340, 80}, 225},
            {5, {340, 410}, 225},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {580, 300}},
            {2, {220, 190}},
            {3, {940, 300}},
        },
};

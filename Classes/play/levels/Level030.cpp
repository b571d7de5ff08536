#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 5 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level030 = {
    .ball = {700, 190},
    .goal = {940, 190},
    .stars = {Vec2{340, 300}, Vec2{700, 300}, Vec2{820, 410}},
    .players =
        {
            {0, {820, 300}, 225},
            {1, {460, 190}, 135},
            {2, {820, 190}, 135},
            {3, {820, 630}, 135},
        },
    .obstacles =
        {
            {0, {340, 80}},
            {1, {460, 80}},
            {2, {940, 630}},
            {3, {100, 300}},
        },
};

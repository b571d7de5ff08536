#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 11 taps, 6 of them during the flight, and 14 encounters on the three-star route.
constinit const LevelLayout level039 = {
    .ball = {100, 300},
    .goal = {580, 630},
    .stars = {Vec2{460, 300}, Vec2{580, 520}, Vec2{220, 190}},
    .players =
        {
            {0, {700, 300}, 225},
            {1, {700, 410}, 315},
            {2, {820, 410}, 225},
            {3, {820, 520}, 135},
            {4, {220, 300}, 225},
            {5, {220, 630}, 135},
        },
    .obstacles =
        {
            {0, {940, 520}},
            {1, {220, 80}},
            {2, {460, 520}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 7 taps, 2 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level019 = {
    .ball = {340, 80},
    .goal = {580, 300},
    .stars = {Vec2{820, 410}, Vec2{580, 190}, Vec2{460, 190}},
    .players =
        {
            {0, {820, 190}, 135},
            {1, {340, 190}, 315},
            {2, {580, 520}, 135},
            {3, {820, 520}, 135},
            {4, {820, 80}, 135},
            {5, {460, 80}, 225},
            {6, {340, 300}, 225},
        },
    .obstacles =
        {
            {0, {220, 80}},
            {1, {460, 520}},
        },
};

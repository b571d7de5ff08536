#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 1 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level030 = {
    .ball = {700, 300},
    .goal = {940, 300},
    .stars = {Vec2{580, 300}, Vec2{580, 410}, Vec2{460, 300}},
    .players =
        {
            {0, {340, 300}, 135},
            {1, {340, 410}, 225},
            {2, {820, 410}, 135},
            {3, {820, 300}, 135},
        },
    .obstacles =
        {
            {0, {820, 190}},
            {1, {580, 190}},
            {2, {820, 80}},
            {3, {820, 520}},
        },
};

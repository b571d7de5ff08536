#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level036 = {
    .ball = {220, 300},
    .goal = {820, 190},
    .stars = {Vec2{340, 300}, Vec2{460, 190}, Vec2{460, 80}},
    .players =
        {
            {0, {220, 190}, 135},
            {1, {700, 190}, 135},
            {2, {700, 80}, 225},
            {3, {340, 80}, 315},
            {4, {340, 410}, 135},
            {5, {820, 410}, 225},
        },
    .obstacles =
        {
            {0, {940, 410}},
            {1, {580, 630}},
            {2, {100, 520}},
            {3, {820, 520}},
        },
};

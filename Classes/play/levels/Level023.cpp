#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 1 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level023 = {
    .ball = {340, 190},
    .goal = {940, 630},
    .stars = {Vec2{460, 300}, Vec2{700, 300}, Vec2{820, 410}},
    .players =
        {
            {0, {340, 300}, 225},
            {1, {820, 300}, 315},
            {2, {820, 520}, 135},
            {3, {220, 520}, 135},
            {4, {820, 630}, 135},
            {5, {820, 80}, 315},
            {6, {220, 300}, 135},
        },
    .obstacles =
        {
            {0, {220, 630}},
            {1, {940, 410}},
            {2, {580, 80}},
        },
};

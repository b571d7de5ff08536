#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level039 = {
    .ball = {460, 190},
    .goal = {580, 520},
    .stars = {Vec2{700, 190}, Vec2{700, 80}, Vec2{580, 190}},
    .players =
        {
            {0, {820, 190}, 225},
            {1, {820, 80}, 225},
            {2, {220, 80}, 225},
            {3, {220, 190}, 225},
            {4, {100, 190}, 135},
            {5, {100, 520}, 135},
        },
    .obstacles =
        {
            {0, {100, 630}},
            {1, {340, 630}},
            {2, {460, 410}},
        },
};

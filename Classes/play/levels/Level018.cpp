#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 3 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level018 = {
    .ball = {220, 520},
    .goal = {820, 630},
    .stars = {Vec2{460, 520}, Vec2{820, 520}, Vec2{340, 520}},
    .players =
        {
            {0, {940, 520}, 225},
            {1, {580, 520}, 225},
            {2, {580, 630}, 315},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {100, 190}},
            {2, {940, 300}},
        },
};

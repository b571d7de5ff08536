#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level026 = {
    .ball = {700, 300},
    .goal = {220, 630},
    .stars = {Vec2{220, 520}, Vec2{340, 300}, Vec2{820, 520}},
    .players =
        {
            {0, {820, 300}, 225},
            {1, {820, 630}, 135},
            {2, {340, 630}, 135},
            {3, {340, 190}, 135},
            {4, {220, 190}, 225},
            {5, {820, 190}, 135},
        },
    .obstacles =
        {
            {0, {220, 80}},
            {1, {100, 190}},
        },
};

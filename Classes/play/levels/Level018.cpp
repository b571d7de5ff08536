#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 4 taps, 4 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level018 = {
    .ball = {460, 630},
    .goal = {820, 630},
    .stars = {Vec2{220, 190}, Vec2{700, 630}, Vec2{700, 520}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {580, 630}, 225},
            {2, {580, 520}, 315},
        },
    .obstacles =
        {
            {0, {940, 520}},
            {1, {220, 80}},
            {2, {100, 630}},
        },
};

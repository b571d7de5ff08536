#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 4 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level026 = {
    .ball = {340, 300},
    .goal = {220, 630},
    .stars = {Vec2{220, 300}, Vec2{700, 520}, Vec2{580, 190}},
    .players =
        {
            {0, {220, 190}, 225},
            {1, {700, 630}, 135},
            {2, {820, 630}, 225},
            {3, {820, 300}, 315},
            {4, {340, 190}, 225},
            {5, {340, 630}, 135},
        },
    .obstacles =
        {
            {0, {940, 190}},
            {1, {700, 80}},
        },
};

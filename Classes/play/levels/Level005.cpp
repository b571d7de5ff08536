#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 3 taps, 3 of them during the flight, and 5 encounters on the three-star route.
constinit const LevelLayout level005 = {
    .ball = {340, 630},
    .goal = {220, 520},
    .stars = {Vec2{700, 520}, Vec2{580, 630}, Vec2{460, 630}},
    .players =
        {
            {0, {580, 300}, 315},
            {1, {460, 190}, 315},
            {2, {940, 630}, 225},
            {3, {820, 410}, 135},
            {4, {940, 520}, 315},
            {5, {820, 630}, 225},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 3 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level005 = {
    .ball = {220, 630},
    .goal = {580, 520},
    .stars = {Vec2{580, 630}, Vec2{700, 630}, Vec2{820, 520}},
    .players =
        {
            {0, {820, 630}, 135},
            {1, {820, 410}, 315},
            {2, {940, 410}, 225},
            {3, {940, 520}, 225},
            {4, {940, 190}, 225},
            {5, {820, 80}, 135},
        },
};

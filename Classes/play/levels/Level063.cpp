#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 3 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level063 = {
    .ball = {940, 630},
    .goal = {100, 520},
    .stars = {Vec2{580, 190}, Vec2{700, 190}, Vec2{820, 410}},
    .players =
        {
            {0, {220, 520}, 135},
            {1, {820, 80}, 135},
            {2, {940, 190}, 135},
            {3, {820, 190}, 135},
            {4, {820, 520}, 135},
        },
    .obstacles =
        {
            {0, {220, 190}},
            {1, {700, 630}},
            {2, {220, 300}},
            {3, {460, 80}},
        },
    .gate = GatePlacement{.gate = {580, 190}, .toggleSwitch = {940, 300}},
};

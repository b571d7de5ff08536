#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 13 taps, 4 of them during the flight, and 16 encounters on the three-star route.
constinit const LevelLayout level063 = {
    .ball = {940, 520},
    .goal = {220, 520},
    .stars = {Vec2{700, 520}, Vec2{580, 520}, Vec2{700, 190}},
    .players =
        {
            {0, {940, 190}, 135},
            {1, {460, 190}, 135},
            {2, {460, 520}, 225},
            {3, {820, 190}, 135},
            {4, {820, 520}, 135},
        },
    .obstacles =
        {
            {0, {940, 80}},
            {1, {460, 80}},
            {2, {340, 630}},
            {3, {460, 300}},
        },
    .gate = GatePlacement{.gate = {700, 520}, .toggleSwitch = {940, 410}},
};

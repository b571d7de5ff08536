#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 3 of them during the flight, 8 encounters on the
// three-star route.
constinit const LevelLayout level063 = {
    .ball = {940, 520},
    .goal = {580, 190},
    .stars = {Vec2{700, 520}, Vec2{580, 520}, Vec2{700, 190}},
    .players =
        {
            {0, {940, 190}, 135},
            {1, {460, 190}, 135},
            {2, {460, 520}, 135},
            {3, {820, 520}, 135},
            {4, {820, 190}, 135},
        },
    .obstacles =
        {
            {0, {700, 410}},
            {1, {700, 630}},
            {2, {340, 630}},
            {3, {100, 190}},
        },
    .gate = GatePlacement{.gate = {700, 520}, .toggleSwitch = {940, 410}},
};

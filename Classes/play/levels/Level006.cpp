#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level006 = {
    .ball = {220, 190},
    .goal = {460, 520},
    .stars = {Vec2{580, 410}, Vec2{220, 410}, Vec2{220, 300}},
    .players =
        {
            {0, {220, 520}, 225},
            {1, {100, 520}, 225},
            {2, {100, 410}, 315},
            {3, {940, 410}, 315},
            {4, {940, 520}, 225},
            {5, {100, 630}, 315},
            {6, {340, 520}, 315},
        },
};

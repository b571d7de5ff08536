#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level014 = {
    .ball = {820, 80},
    .goal = {100, 80},
    .stars = {Vec2{460, 80}, Vec2{100, 190}, Vec2{700, 80}},
    .players =
        {
            {0, {340, 80}, 315},
            {1, {220, 9470}, 180}, // parked
            {2, {340, 300}, 315},
            {3, {220, 300}, 225},
            {4, {220, 630}, 225},
            {5, {100, 630}, 135},
            {6, {340, 630}, 135},
            {7, {940, 300}, 225},
        },
    .block1 = Vec2{940, 410},
};

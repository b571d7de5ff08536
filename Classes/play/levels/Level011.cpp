#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level011 = {
    .ball = {340, 300},
    .goal = {700, 630},
    .stars = {Vec2{340, 410}, Vec2{100, 520}, Vec2{220, 410}},
    .players =
        {
            {0, {100, 9470}, 0}, // parked
            {1, {220, 300}, 315},
            {2, {220, 630}, 135},
            {3, {100, 630}, 135},
            {4, {100, 410}, 315},
            {5, {700, 410}, 225},
            {6, {850000, 350}, 270}, // parked
        },
    .block1 = Vec2{580, 300},
};

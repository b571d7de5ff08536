#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 1 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level014 = {
    .ball = {700, 80},
    .goal = {100, 80},
    .stars = {Vec2{580, 80}, Vec2{460, 630}, Vec2{100, 300}},
    .players =
        {
            {0, {940, 80}, 225},
            {1, {220, 9470}, 180}, // parked
            {2, {700, 520}, 225},
            {3, {340, 80}, 225},
            {4, {340, 300}, 315},
            {5, {940, 630}, 135},
            {6, {100, 630}, 315},
            {7, {340, 630}, 225},
        },
    .block1 = Vec2{220, 300},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 5 taps, 4 of them during the flight, and 11 encounters on the three-star route.
constinit const LevelLayout level013 = {
    .ball = {940, 80},
    .goal = {940, 300},
    .stars = {Vec2{820, 520}, Vec2{820, 630}, Vec2{940, 410}},
    .players =
        {
            {0, {100, 9470}, 180}, // parked
            {1, {340, 630}, 135},
            {2, {580, 520}, 135},
            {3, {940, 520}, 315},
            {4, {940, 630}, 225},
            {5, {580, 80}, 315},
            {6, {820, 9470}, 90}, // parked
        },
    .block1 = Vec2{340, 80},
    .block2 = Block2Placement{.position = {220, 520}, .rotation = 90},
};

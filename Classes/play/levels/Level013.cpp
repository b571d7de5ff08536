#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level013 = {
    .ball = {940, 80},
    .goal = {460, 80},
    .stars = {Vec2{580, 190}, Vec2{580, 630}, Vec2{580, 300}},
    .players =
        {
            {0, {100, 9470}, 180}, // parked
            {1, {580, 80}, 135},
            {2, {580, 520}, 225},
            {3, {940, 520}, 315},
            {4, {940, 630}, 135},
            {5, {460, 630}, 135},
            {6, {820, 9470}, 90}, // parked
        },
    .block1 = Vec2{220, 630},
    .block2 = Block2Placement{.position = {940, 300}, .rotation = 90},
};

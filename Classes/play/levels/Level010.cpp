#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level010 = {
    .ball = {460, 190},
    .goal = {940, 80},
    .stars = {Vec2{580, 410}, Vec2{700, 410}, Vec2{340, 190}},
    .players =
        {
            {0, {220, 190}, 135},
            {1, {220, 80}, 225},
            {2, {100, 80}, 315},
            {3, {100, 410}, 225},
            {4, {940, 410}, 135},
            {5, {700, 9470}, 270}, // parked
        },
    .block2 = Block2Placement{.position = {220, 520}, .rotation = -90},
};

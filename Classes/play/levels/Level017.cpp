#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level017 = {
    .ball = {820, 190},
    .goal = {940, 630},
    .stars = {Vec2{340, 190}, Vec2{340, 410}, Vec2{700, 630}},
    .players =
        {
            {0, {940, 190}, 135},
            {1, {940, 80}, 315},
            {2, {340, 80}, 225},
            {3, {460, 9470}, 0}, // parked
            {4, {340, 630}, 315},
            {5, {100, 80}, 225},
            {6, {940, 520}, 225},
        },
    .block2 = Block2Placement{.position = {580, 520}},
};

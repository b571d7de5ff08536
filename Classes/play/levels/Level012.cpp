#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 6 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level012 = {
    .ball = {220, 410},
    .goal = {940, 410},
    .stars = {Vec2{820, 410}, Vec2{580, 410}, Vec2{700, 410}},
    .players =
        {
            {0, {100, 9470}, 0}, // parked
            {1, {220, 190}, 315},
            {2, {100, 190}, 315},
            {3, {100, 300}, 315},
            {4, {460, 300}, 315},
            {5, {460, 630}, 225},
            {6, {340, 630}, 135},
            {7, {460, 410}, 225},
        },
    .block2 = Block2Placement{.position = {340, 520}},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 3 of them during the flight, and 8 encounters on the three-star route.
constinit const LevelLayout level012 = {
    .ball = {220, 520},
    .goal = {940, 410},
    .stars = {Vec2{220, 410}, Vec2{580, 300}, Vec2{820, 410}},
    .players =
        {
            {0, {100, 9470}, 0}, // parked
            {1, {100, 410}, 135},
            {2, {580, 630}, 315},
            {3, {700, 190}, 315},
            {4, {220, 190}, 315},
            {5, {100, 190}, 315},
            {6, {460, 300}, 315},
            {7, {460, 410}, 135},
        },
    .block2 = Block2Placement{.position = {700, 300}},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 5 taps, 3 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level016 = {
    .ball = {340, 190},
    .goal = {700, 80},
    .stars = {Vec2{580, 520}, Vec2{940, 410}, Vec2{580, 410}},
    .players =
        {
            {0, {940, 190}, 315},
            {1, {580, 630}, 135},
            {2, {580, 300}, 315},
            {3, {460, 9470}, 0}, // parked
            {4, {940, 520}, 135},
            {5, {940, 630}, 225},
            {6, {700, 520}, 315},
            {7, {460, 300}, 135},
        },
    .block2 = Block2Placement{.position = {100, 520}},
};

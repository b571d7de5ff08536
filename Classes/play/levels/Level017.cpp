#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 3 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level017 = {
    .ball = {220, 630},
    .goal = {820, 520},
    .stars = {Vec2{340, 300}, Vec2{580, 410}, Vec2{700, 80}},
    .players =
        {
            {0, {820, 300}, 315},
            {1, {580, 80}, 315},
            {2, {820, 80}, 315},
            {3, {460, 9470}, 0}, // parked
            {4, {340, 630}, 225},
            {5, {340, 80}, 135},
            {6, {580, 520}, 315},
        },
    .block2 = Block2Placement{.position = {820, 190}},
};

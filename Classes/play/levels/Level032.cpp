#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 3 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level032 = {
    .ball = {340, 520},
    .goal = {220, 190},
    .stars = {Vec2{220, 300}, Vec2{100, 410}, Vec2{220, 410}},
    .players =
        {
            {0, {340, 630}, 225},
            {1, {100, 630}, 225},
            {2, {100, 520}, 225},
            {3, {220, 520}, 135},
            {4, {580, 9470}, 225}, // parked
            {5, {220, 630}, 135},
            {6, {580, 630}, 225},
        },
    .obstacles =
        {
            {0, {100, 300}},
            {1, {460, 410}},
        },
};

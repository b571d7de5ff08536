#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 1 of them during the flight, and 6 encounters on the three-star route.
constinit const LevelLayout level010 = {
    .ball = {820, 190},
    .goal = {940, 80},
    .stars = {Vec2{460, 410}, Vec2{700, 410}, Vec2{820, 410}},
    .players =
        {
            {0, {220, 190}, 135},
            {1, {100, 190}, 225},
            {2, {220, 80}, 135},
            {3, {100, 410}, 225},
            {4, {940, 410}, 225},
            {5, {700, 9470}, 270}, // parked
        },
    .block2 = Block2Placement{.position = {340, 300}, .rotation = -90},
};

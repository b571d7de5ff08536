#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 5 taps, 3 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level009 = {
    .ball = {940, 630},
    .goal = {460, 80},
    .stars = {Vec2{820, 410}, Vec2{220, 410}, Vec2{460, 190}},
    .players =
        {
            {0, {940, 410}, 315},
            {1, {340, 80}, 225},
            {2, {460, 300}, 225},
            {3, {220, 630}, 315},
            {4, {820, 190}, 135},
            {5, {460, 410}, 135},
            {6, {220, 300}, 315},
            {7, {940, 9470}, 90}, // parked
        },
    .block2 = Block2Placement{.position = {820, 300}},
};

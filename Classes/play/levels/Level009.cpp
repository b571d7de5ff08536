#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level009 = {
    .ball = {940, 630},
    .goal = {460, 80},
    .stars = {Vec2{940, 520}, Vec2{220, 410}, Vec2{220, 520}},
    .players =
        {
            {0, {940, 410}, 315},
            {1, {340, 410}, 315},
            {2, {340, 630}, 135},
            {3, {220, 630}, 135},
            {4, {220, 300}, 225},
            {5, {460, 300}, 225},
            {6, {100, 630}, 225},
            {7, {940, 9470}, 90}, // parked
        },
    .block2 = Block2Placement{.position = {820, 300}},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 7 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level016 = {
    .ball = {460, 80},
    .goal = {700, 80},
    .stars = {Vec2{700, 410}, Vec2{940, 300}, Vec2{820, 190}},
    .players =
        {
            {0, {580, 80}, 135},
            {1, {580, 190}, 315},
            {2, {940, 190}, 135},
            {3, {460, 9470}, 0}, // parked
            {4, {940, 520}, 135},
            {5, {700, 520}, 135},
            {6, {580, 520}, 225},
            {7, {580, 300}, 225},
        },
    .block2 = Block2Placement{.position = {220, 520}},
};

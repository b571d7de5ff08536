#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 4 taps, 0 of them during the flight, 5 encounters on the
// three-star route.
constinit const LevelLayout level007 = {
    .ball = {700, 300},
    .goal = {700, 520},
    .stars = {Vec2{940, 410}, Vec2{700, 190}, Vec2{940, 300}},
    .players =
        {
            {0, {700, 80}, 135},
            {1, {820, 80}, 225},
            {2, {820, 190}, 135},
            {3, {940, 190}, 315},
            {4, {940, 80}, 225},
            {5, {940, 520}, 225},
            {6, {820, 300}, 315},
        },
};

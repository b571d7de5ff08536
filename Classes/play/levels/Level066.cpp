#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Introduces the key, which puts the goal lock on the goal.
constinit const LevelLayout level066 = {
    .ball = {350, 350},
    .goal = {100, 350},
    .stars = {Vec2{860, 350}, Vec2{640, 200}, Vec2{257, 350}},
    .players = {{0, {650, 350}, 225}},
    .obstacles =
        {
            {0, {650, 620}},
            {1, {940, 350}},
            {2, {650, 80}},
        },
    .key = Vec2{650, 514},
};

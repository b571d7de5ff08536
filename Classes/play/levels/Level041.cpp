#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Introduces the opponents.
constinit const LevelLayout level041 = {
    .ball = {500, 250},
    .goal = {774, 230},
    .stars = {Vec2{770, 100}, Vec2{100, 520}, Vec2{650, 630}},
    .players =
        {
            {0, {500, 100}, 315},
            {1, {940, 110}, 135},
            {2, {500, 400}, 225},
            {3, {500, 630}, 135},
            {4, {100, 630}, 315},
            {5, {774, 630}, 225},
        },
    .obstacles = {{0, {100, 400}}},
    .opponents =
        {
            {0, {100, 100}},
            {1, {940, 400}},
        },
};

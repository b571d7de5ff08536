#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Introduces the magnet.
constinit const LevelLayout level076 = {
    .ball = {470, 100},
    .goal = {940, 100},
    .stars = {Vec2{60, 620}, Vec2{980, 350}, Vec2{60, 100}},
    .players =
        {
            {0, {700, 100}, 225},
            {1, {700, 350}, 135},
            {2, {700, 620}, 225},
            {3, {250, 620}, 135},
            {4, {250, 100}, 135},
        },
    .obstacles = {{0, {940, 620}}},
    .opponents =
        {
            {0, {120, 100}},
            {1, {120, 350}},
            {2, {120, 620}},
            {3, {940, 350}},
        },
    .magnet = Vec2{700, 480},
};

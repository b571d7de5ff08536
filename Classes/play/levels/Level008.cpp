#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Introduces block 2, turned on its side.
constinit const LevelLayout level008 = {
    .ball = {524, 368},
    .goal = {544, 100},
    .stars = {Vec2{234, 493}, Vec2{390, 368}, Vec2{416, 100}},
    .players =
        {
            {0, {234, 368}, 225},
            {1, {234, 100}, 135},
            {2, {234, 620}, 225},
            {3, {740, 620}, 135},
        },
    .block2 = Block2Placement{.position = {740, 368}, .rotation = -90},
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// The first lesson: one player turns the ball from its upward shot towards the goal.
constinit const LevelLayout level001 = {
    .ball = {375, 120},
    .goal = {900, 488},
    .stars = {Vec2{375, 274}, Vec2{531, 488}, Vec2{700, 488}},
    .players = {{0, {375, 488}, 315}},
};

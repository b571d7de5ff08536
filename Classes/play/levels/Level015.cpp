#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 5 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level015 = {
    .ball = {820, 410},
    .goal = {100, 410},
    .stars = {Vec2{700, 520}, Vec2{460, 520}, Vec2{340, 520}},
    .players =
        {
            {0, {940, 410}, 315},
            {1, {940, 520}, 135},
            {2, {220, 520}, 315},
            {3, {220, 410}, 135},
            {4, {940, 300}, 225},
        },
    .block1 = Vec2{940, 630},
    .block2 = Block2Placement{.position = {340, 80}},
};

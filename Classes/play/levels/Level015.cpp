#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 8 taps, 1 of them during the flight, and 9 encounters on the three-star route.
constinit const LevelLayout level015 = {
    .ball = {100, 410},
    .goal = {820, 300},
    .stars = {Vec2{820, 520}, Vec2{460, 520}, Vec2{340, 520}},
    .players =
        {
            {0, {940, 410}, 135},
            {1, {940, 520}, 315},
            {2, {220, 520}, 315},
            {3, {220, 410}, 135},
            {4, {940, 300}, 135},
        },
    .block1 = Vec2{940, 630},
    .block2 = Block2Placement{.position = {700, 630}},
};

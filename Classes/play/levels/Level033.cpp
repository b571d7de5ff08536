#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level033 = {
    .ball = {220, 410},
    .goal = {940, 630},
    .stars = {Vec2{220, 630}, Vec2{940, 410}, Vec2{820, 300}},
    .players =
        {
            {0, {220, 300}, 315},
            {1, {100, 300}, 135},
            {2, {100, 630}, 315},
            {3, {820, 630}, 135},
            {4, {820, 190}, 135},
            {5, {940, 190}, 315},
        },
    .obstacles =
        {
            {0, {460, 80}},
            {1, {340, 300}},
            {2, {460, 520}},
            {3, {220, 520}},
        },
};

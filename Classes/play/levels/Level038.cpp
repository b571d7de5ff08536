#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 10 taps, 0 of them during the flight, 6 encounters on the
// three-star route.
constinit const LevelLayout level038 = {
    .ball = {460, 520},
    .goal = {820, 300},
    .stars = {Vec2{100, 520}, Vec2{820, 410}, Vec2{340, 630}},
    .players =
        {
            {0, {460, 630}, 135},
            {1, {100, 630}, 225},
            {2, {100, 300}, 315},
            {3, {700, 300}, 315},
            {4, {580, 9470}, 225}, // parked
            {5, {700, 9470}, 225}, // parked
            {6, {700, 520}, 315},
            {7, {820, 520}, 315},
        },
    .obstacles =
        {
            {0, {580, 520}},
            {1, {580, 190}},
            {2, {940, 80}},
        },
};

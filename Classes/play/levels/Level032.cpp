#include "play/levels/LevelRecords.h"

using engine::Vec2;

// Designed with the level tools: 9 taps, 0 of them during the flight, 4 encounters on the
// three-star route.
constinit const LevelLayout level032 = {
    .ball = {220, 410},
    .goal = {820, 300},
    .stars = {Vec2{820, 410}, Vec2{700, 630}, Vec2{460, 520}},
    .players =
        {
            {0, {220, 520}, 225},
            {1, {580, 520}, 225},
            {2, {580, 630}, 315},
            {3, {820, 630}, 315},
            {4, {580, 9470}, 225}, // parked
            {5, {100, 630}, 315},
            {6, {100, 520}, 315},
        },
    .obstacles =
        {
            {0, {940, 630}},
            {1, {220, 300}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 5 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level038 = {
    .ball = {460, 410},
    .goal = {700, 80},
    .stars = {Vec2{580, 520}, Vec2{220, 630}, Vec2{700, 520}},
    .players =
        {
            {0, {460, 630}, 135},
            {1, {940, 190}, 315},
            {2, {340, 520}, 225},
            {3, {100, 630}, 135},
            {4, {580, 9470}, 225}, // parked
            {5, {700, 9470}, 225}, // parked
            {6, {700, 630}, 315},
            {7, {460, 520}, 225},
        },
    .obstacles =
        {
            {0, {100, 520}},
            {1, {820, 520}},
            {2, {220, 520}},
        },
};

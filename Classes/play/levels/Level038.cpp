#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 6 taps, 3 of them during the flight, and 10 encounters on the three-star route.
constinit const LevelLayout level038 = {
    .ball = {580, 300},
    .goal = {340, 80},
    .stars = {Vec2{340, 190}, Vec2{460, 410}, Vec2{700, 520}},
    .players =
        {
            {0, {580, 520}, 225},
            {1, {820, 520}, 225},
            {2, {580, 410}, 225},
            {3, {340, 410}, 315},
            {4, {580, 9470}, 225}, // parked
            {5, {700, 9470}, 225}, // parked
            {6, {820, 80}, 135},
            {7, {340, 630}, 225},
        },
    .obstacles =
        {
            {0, {820, 630}},
            {1, {340, 520}},
            {2, {820, 410}},
        },
};

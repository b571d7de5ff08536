#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 9 taps, 4 of them during the flight, and 19 encounters on the three-star route.
constinit const LevelLayout level038 = {
    .ball = {820, 410},
    .goal = {820, 190},
    .stars = {Vec2{220, 80}, Vec2{700, 630}, Vec2{100, 520}},
    .players =
        {
            {0, {100, 80}, 135},
            {1, {460, 80}, 315},
            {2, {100, 410}, 315},
            {3, {460, 630}, 135},
            {4, {580, 9470}, 225}, // parked
            {5, {700, 9470}, 225}, // parked
            {6, {820, 630}, 225},
            {7, {580, 410}, 225},
        },
    .obstacles =
        {
            {0, {580, 520}},
            {1, {100, 630}},
            {2, {580, 300}},
        },
};

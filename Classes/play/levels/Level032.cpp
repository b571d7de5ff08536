#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 10 taps, 5 of them during the flight, and 13 encounters on the three-star route.
constinit const LevelLayout level032 = {
    .ball = {580, 410},
    .goal = {820, 300},
    .stars = {Vec2{580, 300}, Vec2{820, 190}, Vec2{700, 630}},
    .players =
        {
            {0, {940, 190}, 225},
            {1, {220, 520}, 135},
            {2, {820, 630}, 315},
            {3, {820, 520}, 315},
            {4, {580, 9470}, 225}, // parked
            {5, {220, 190}, 315},
            {6, {580, 630}, 315},
        },
    .obstacles =
        {
            {0, {580, 80}},
            {1, {940, 520}},
        },
};

#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 4 taps, 2 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level011 = {
    .ball = {820, 410},
    .goal = {700, 630},
    .stars = {Vec2{700, 300}, Vec2{340, 410}, Vec2{700, 520}},
    .players =
        {
            {0, {100, 9470}, 0}, // parked
            {1, {100, 190}, 225},
            {2, {940, 630}, 315},
            {3, {100, 410}, 135},
            {4, {820, 300}, 315},
            {5, {700, 410}, 315},
            {6, {850000, 350}, 270}, // parked
        },
    .block1 = Vec2{700, 80},
};

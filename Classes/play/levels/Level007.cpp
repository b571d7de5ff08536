#include "play/levels/LevelRecords.h"

using engine::Vec2;

// 4 taps, 1 of them during the flight, and 7 encounters on the three-star route.
constinit const LevelLayout level007 = {
    .ball = {820, 190},
    .goal = {580, 520},
    .stars = {Vec2{820, 300}, Vec2{940, 300}, Vec2{580, 80}},
    .players =
        {
            {0, {220, 80}, 225},
            {1, {460, 80}, 225},
            {2, {940, 520}, 135},
            {3, {940, 80}, 315},
            {4, {340, 410}, 315},
            {5, {820, 630}, 135},
            {6, {820, 80}, 315},
        },
};

#pragma once

#include "BoardModel.h"
#include "LevelRun.h"

#include <string>
#include <vector>

// The model of the rules held against the real play scene: the same taps played through both,
// and what each says the ball met, side by side.
namespace leveltools {

// The script's taps as the model takes them: each on the player (or the ball) under its point.
std::vector<board::ModelTap> modelTapsOf(const board::Board& board, const LevelLayout& layout,
                                         const std::vector<Tap>& taps);

// The model's taps as a person makes them on the screen.
std::vector<Tap> screenTapsOf(const board::Board& board, const std::vector<board::ModelTap>& taps);

struct Comparison {
    bool sameMeetings = false;   // the same pieces met in the same order, and the same ending
    long largestFrameOffset = 0; // between the two accounts of one meeting
    std::string text;            // both accounts, and where they part
};

Comparison compareModelWithGame(LevelStage& stage, int level, const LevelLayout& layout,
                                const std::vector<Tap>& taps);

} // namespace leveltools

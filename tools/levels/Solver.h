#pragma once

#include "LevelRun.h"

#include <functional>
#include <optional>
#include <vector>

// Finds the fewest taps that win a level, by playing the real play scene: every player's visit
// is a choice of where the ball goes next, and each choice is tried by playing the attempt again
// with the taps that make it. What it returns has been played, not predicted.
namespace leveltools {

struct Solution {
    TurnPlan plan;
    long shotFrame = 0;
    int taps = 0; // the shot not counted
    RunResult run;
};

struct SolveRequest {
    int level = 1;
    const LevelLayout* layout = nullptr;
    // The frames at which the shot may be made; gears make it a choice. Empty: as soon as the
    // turns before it are done.
    std::vector<long> shotFrames;
    // What counts as solved; the default is a win with all three stars.
    std::function<bool(const RunResult&, const TurnPlan&)> accept;
    int runLimit = 20000;
    long frameLimit = 60 * 60;
};

struct SolveResult {
    std::optional<Solution> solution;
    int runs = 0;
};

SolveResult solve(LevelStage& stage, const SolveRequest& request);

// The frames at which a search tries the shot: with gears, over one whole swing of the slowest;
// without, none (the shot follows the turns before it).
std::vector<long> shotFramesFor(const LevelLayout& layout);

// The shot alone, with every player left as the record turns it.
RunResult playShotAlone(LevelStage& stage, int level, const LevelLayout& layout,
                        long shotFrame = 0);

} // namespace leveltools

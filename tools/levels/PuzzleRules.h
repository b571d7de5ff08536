#pragma once

#include "Checker.h"
#include "LevelRun.h"
#include "TimedScript.h"

#include "play/levels/LevelLayout.h"

#include <filesystem>
#include <string>
#include <vector>

// What makes a designed level a puzzle as the given ones are, played in the real game: the shot
// alone never reaches the goal whenever it is made, the route turns players while the ball flies
// where nothing else would do, each of those turns has time to land in, and no gear hides what
// the player must see.
namespace leveltools {

// A turn of the stored script made while the ball flies.
struct InFlightTurn {
    TapGroup group;
    // Made before the shot instead, the route no longer wins three stars.
    bool needed = false;
    // Its first tap at either end of its window still wins three stars.
    bool windowHolds = false;
};

struct PuzzleReport {
    int shotFramesTried = 0;
    std::vector<long> shotAloneReachingGoal; // the shot frames from which the shot alone wins
    std::vector<InFlightTurn> inFlight;
    std::vector<std::string> gearsInSight; // what a gear hides, at the start or in its sweep

    int neededInFlight() const;
    // Each rule this level breaks, with why; empty when all hold. `firstTurningInFlight` is the
    // first level that needs a turn during the flight, which teaches it.
    std::vector<std::string> faults(int level, int firstTurningInFlight) const;
};

// The report as `kb_levels check` prints it, a line per rule.
std::string puzzleText(const PuzzleReport& report);

// How many frames pass before the gears are back where they started; 1 without gears.
long gearCycleFrames(const LevelLayout& layout);

PuzzleReport judgePuzzle(LevelStage& stage, int level, const LevelLayout& layout,
                         const TimedScript& script);

// The first level whose stored script needs a turn during the flight; 0 when none does.
int firstLevelTurningInFlight(LevelStage& stage, const std::filesystem::path& levelsDir);

// What a gear hides of the other pieces, with the frame: at the start its image over another
// piece's, and at any moment of its sweep the whole of the goal, the key, the switch or a star.
std::vector<std::string> gearsHiding(LevelStage& stage, int level, const LevelLayout& layout);

} // namespace leveltools

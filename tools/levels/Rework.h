#pragma once

#include "Checker.h"
#include "LevelRun.h"
#include "TimedScript.h"

#include "play/levels/LevelLayout.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

// A rework (levels 106 to 149) is a new puzzle on a familiar board: how its source plays, and
// whether the rework plays differently and no easier.
namespace leveltools {

// How the level a rework starts from plays with its stored script.
struct SourcePlay {
    double score = 0.0;
    std::vector<std::pair<int, int>> route; // the players and obstacles met, in order
};

// `played`, when given, is the run the stored script's taps made already (a stored script play).
std::optional<SourcePlay> playSource(LevelStage& stage, int level, const LevelLayout& layout,
                                     const std::filesystem::path& levelsDir,
                                     const std::optional<RunResult>& played = std::nullopt);

// A rework is a new puzzle on a familiar board: its three-star route is not its source's, and
// it is not easier.
bool isNewPuzzleOnItsSourcesBoard(const SourcePlay& source, const CheckReport& report,
                                  const TimedScript& script);

} // namespace leveltools

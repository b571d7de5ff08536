#pragma once

#include "Designer.h"
#include "LevelRun.h"

#include <filesystem>
#include <string>

// The whole game's budgets that the catalogue fixes, counted over the records present, and the
// per-level table of how each designed level plays.
namespace leveltools {

// Each budget with what the records present use, what is left, and whether the levels still
// without a record can still meet it.
std::string tallyText();

// docs/levels.md: per level the fewest taps, turns during the flight, encounters, pieces met and
// the share of start set-ups that reach the goal, with the means of each page of the level
// selection.
std::string levelTable(LevelStage& stage, const std::filesystem::path& levelsDir);

// The difficulty the design aid aims at for a level: rising through the pages.
double defaultTargetScore(int level);

std::string describeDesign(int level, const Design& design);

} // namespace leveltools

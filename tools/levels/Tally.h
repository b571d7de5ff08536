#pragma once

#include "Designer.h"
#include "LevelRun.h"

#include <filesystem>
#include <string>
#include <vector>

// The whole game's budgets that the catalogue fixes, counted over the records present, and the
// per-level table of how each designed level plays.
namespace leveltools {

// Each budget with what the records present use, what is left, and whether the levels still
// without a record can still meet it.
std::string tallyText();

// A level's stored three-star script played through, with what the table shows of it.
struct StoredPlay {
    int level = 0;
    CheckReport report;
    Difficulty difficulty;
};

// Every level that has a record and a stored script, in order. Sampling the players' start
// set-ups is the slow part; without it the start set-up share reads 0.
std::vector<StoredPlay> playStoredScripts(LevelStage& stage, const std::filesystem::path& levelsDir,
                                          bool sampleStartSetUps);

// One level's; none when it has no record, no stored script or one that cannot be read.
// `played`, when given, is the run the stored script's taps made already (a stored script play),
// judged in place of playing them again.
std::optional<StoredPlay> playStoredScript(LevelStage& stage,
                                           const std::filesystem::path& levelsDir, int level,
                                           bool sampleStartSetUps,
                                           const std::optional<RunResult>& played = std::nullopt);

// The mean difficulty of each page of the level selection that has a level played.
struct PageMean {
    int page = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    int levelsPlayed = 0;
    double difficulty = 0.0;
};
std::vector<PageMean> pageMeans(const std::vector<StoredPlay>& plays);

// docs/levels.md: per level the fewest taps, turns during the flight, encounters, pieces met and
// the share of start set-ups that reach the goal, with the means of each page of the level
// selection.
std::string levelTable(LevelStage& stage, const std::filesystem::path& levelsDir);
std::string levelTableText(const std::vector<StoredPlay>& plays);

// The plays as the table shows them: per level the taps, turns during the flight, encounters,
// pieces met and placed, and the start set-ups' share. What the table leaves out (the run, the
// windows, the simpler route) is left empty.
std::vector<StoredPlay> readLevelTable(const std::string& text);

// The difficulty the design aid aims at for a level: rising through the pages.
double defaultTargetScore(int level);

std::string describeDesign(int level, const Design& design);

} // namespace leveltools

#pragma once

#include "LevelRun.h"
#include "TimedScript.h"

#include "play/levels/LevelLayout.h"

#include <filesystem>
#include <string>

// Writes what the design tools decide into the game's sources: a level's record as a LevelNNN.cpp
// and its three-star script beside it, and the lookup of every record present.
namespace leveltools {

std::string recordSource(int level, const LevelLayout& layout, const std::string& description);

std::filesystem::path recordFile(const std::filesystem::path& levelsDir, int level);
std::filesystem::path scriptFile(const std::filesystem::path& levelsDir, int level);

// Declares and enters every LevelNNN.cpp found in `levelsDir`.
void writeRegistry(const std::filesystem::path& levelsDir);

// The taps of a stored script, at the frames they are made in.
std::optional<std::vector<Tap>> readTaps(const std::filesystem::path& file, std::string* error);

// A stored script read back into tap groups, with the windows its own run gives them: the run
// `played` when the script's taps were played already (a stored script play), else a new one.
std::optional<TimedScript> readScript(LevelStage& stage, int level, const LevelLayout& layout,
                                      const std::filesystem::path& file, std::string* error,
                                      const std::optional<RunResult>& played = std::nullopt);

// Taps made on the screen read into tap groups the same way, with the windows their run gives.
std::optional<TimedScript> scriptOfTaps(LevelStage& stage, int level, const LevelLayout& layout,
                                        const std::vector<Tap>& taps, std::string* error = nullptr);
// The same from `run`, the run those taps gave.
std::optional<TimedScript> scriptOfRun(int level, const LevelLayout& layout,
                                       const std::vector<Tap>& taps, const RunResult& run,
                                       std::string* error = nullptr);

} // namespace leveltools

#pragma once

#include "LevelRun.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

// A level's stored three-star script as the tools' play stage plays it, kept with the test run's
// stored script plays (support/stage/StoredScriptPlays.h), so that whoever judges it there reads
// the run back instead of playing the script again.
namespace leveltools {

nlohmann::json runJson(const RunResult& run);
// Throws a std::exception when `json` is not what runJson writes.
RunResult runOfJson(const nlohmann::json& json);

// The "stage" part of the level's entry: {"run": ...}, the run of its stored script's taps; or
// {"error": ...}, why the script could not be read.
nlohmann::json stagePlayOfStoredScript(LevelStage& stage, const std::filesystem::path& levelsDir,
                                       int level);

// The run kept in a level's entry; none, with why in `problem`, when the entry has none.
std::optional<RunResult> stageRunOf(const nlohmann::json& entry, int level, std::string* problem);

} // namespace leveltools

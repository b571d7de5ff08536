#pragma once

#include "StoredScriptPlay.h"
#include "Tally.h"
#include "stage/StoredScriptPlays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Playing all 150 stored scripts is the slow part of these tests, so it happens once a run: the
// stored script plays (tests/plays/) play each on the tools' stage, and the tests that judge a
// level's own play read its run from there. LevelToolsProgram.ReproducesTheCommittedTable holds
// docs/levels.md to what the built kb_levels makes of those plays; the tests that judge the table
// read the plays from that table.
inline std::string committedLevelTable() {
    std::ifstream in(std::filesystem::path(KB_SOURCE_DIR) / "docs/levels.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const std::vector<leveltools::StoredPlay>& storedPlays() {
    static const std::vector<leveltools::StoredPlay> plays =
        leveltools::readLevelTable(committedLevelTable());
    return plays;
}

// The run of the level's stored script on the tools' stage, played once this test run; none, and
// the test failed with why, when the stored plays hold none for its record and script as they
// are now.
inline std::optional<leveltools::RunResult> storedStageRun(int level) {
    std::string problem;
    const std::optional<nlohmann::json> entry =
        support::storedScriptPlay(KB_STORED_SCRIPT_PLAYS, KB_LEVELS_DIR, level, &problem);
    std::optional<leveltools::RunResult> run =
        entry ? leveltools::stageRunOf(*entry, level, &problem) : std::nullopt;
    if (!run) {
        ADD_FAILURE() << problem;
    }
    return run;
}

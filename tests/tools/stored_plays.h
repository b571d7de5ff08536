#pragma once

#include "Tally.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Playing all 150 stored scripts is the slow part of these tests, so it happens once a run:
// LevelToolsProgram.ReproducesTheCommittedTable plays them through the built kb_levels and holds
// docs/levels.md to what they do. The tests that judge the plays read them from that table.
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

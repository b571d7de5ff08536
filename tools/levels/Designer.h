#pragma once

#include "Checker.h"
#include "Difficulty.h"
#include "LevelRun.h"
#include "Proposal.h"

#include "play/levels/LevelLayout.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The design aid: proposes layouts for a level inside what the catalogue fixes for it (its
// families, composition, parked players, block turns and scales), on the lattice the play area
// is laid out on, by walking a route for the ball first and then adding the pieces that give the
// player choices. Each proposal is solved and checked by playing it; the best that keeps every
// design rule is kept.
namespace leveltools {

struct DesignRequest {
    int level = 2;
    std::uint32_t seed = 1;
    int tries = 40;
    double targetScore = 6.0; // the difficulty aimed at
    double tolerance = 2.0;
    int minTapsInFlight = 0;
    int maxTapsInFlight = 99;
    double minShareMet = 0.5;
    int runLimit = 3000;
    int gearRunLimit = 600; // the attempts a proposal with gears may take to solve
    // Where the records' stored scripts are: a rework is measured against its source's.
    std::filesystem::path levelsDir;
    bool verbose = false; // also say why proposals could not be built
};

struct Design {
    LevelLayout layout;
    TimedScript script;
    CheckReport report;
    Difficulty difficulty;
};

// A layout on `proposal`'s board: the ball's route first, then the pieces that give the player
// choices, then what the catalogue fixes for the level. None, with the reason noted on the
// proposal, when some piece finds no place.
std::optional<LevelLayout> proposeLayout(Proposal& proposal);

std::optional<Design> designLevel(LevelStage& stage, const DesignRequest& request,
                                  std::string* log = nullptr);

} // namespace leveltools

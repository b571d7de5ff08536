#include "Designer.h"

#include "BudgetPlan.h"
#include "NearCopy.h"
#include "PieceBoxes.h"
#include "PiecePlacing.h"
#include "Rework.h"
#include "RouteWalk.h"
#include "Solver.h"

#include "play/MagnetStarAreas.h"
#include "play/levels/LevelCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

namespace leveltools {

namespace {

// The design aid's notes go straight to the error stream, so that a long search shows its way.
struct DesignNotes {
    // Each value is written at once and not gathered into a line, so the text before a slow step
    // can be read while that step runs.
    template <typename T> DesignNotes& operator<<(const T& v) {
        std::ostringstream line;
        line << v;
        std::fputs(line.str().c_str(), stderr);
        return *this;
    }
};

} // namespace

std::optional<LevelLayout> proposeLayout(Proposal& p) {
    const auto refused = [&p](const char* why) {
        p.fail(why);
        return std::optional<LevelLayout>{};
    };
    if (!placeBall(p)) {
        return std::nullopt;
    }
    keepSourceObstacles(p);
    if (!walkRoute(p)) {
        return std::nullopt;
    }
    placeStars(p);
    addShortcut(p);
    const LevelShare share = shareOf(p.level);
    if (familyPlacedIn(PieceFamily::Gate, p.level) && !placeGate(p, share.starOnGate)) {
        return refused("no two cells crossed once, in turn, for the gate and its switch");
    }
    const auto sourceHas = [&p](std::optional<engine::Vec2> LevelLayout::*piece) {
        return p.source != nullptr ? p.source->*piece : std::optional<engine::Vec2>{};
    };
    // The key before the simpler route leaves, where the route has room for it there.
    if (familyPlacedIn(PieceFamily::Key, p.level) &&
        !placeOnRoute(p, p.layout.key, sourceHas(&LevelLayout::key), p.shortcutAt) &&
        !placeOnRoute(p, p.layout.key, sourceHas(&LevelLayout::key))) {
        return refused("no cell crossed once for the key");
    }
    if (familyPlacedIn(PieceFamily::Blocker, p.level) &&
        !placeOnRoute(p, p.layout.blocker, sourceHas(&LevelLayout::blocker))) {
        return refused("no cell crossed once for the blocker");
    }
    if (familyPlacedIn(PieceFamily::Magnet, p.level) &&
        !placeOnRoute(p, p.layout.magnet, sourceHas(&LevelLayout::magnet))) {
        return refused("no cell crossed once for the magnet");
    }
    if (magnetStarAreas(p.level).starAreas && !moveAStarBehindItsSecondArea(p)) {
        return refused("the route passes no star's second area after the magnet");
    }
    while (!p.freePlayers.empty()) {
        if (!placeDecoyPlayer(p)) {
            return refused("no cell left for a player");
        }
    }
    while (p.obstaclesLeft > 0 || !p.reversers.empty()) {
        if (!placeReverserOffRoute(p)) {
            return refused("no cell left for a reverser");
        }
    }
    for (std::size_t o = 0; o < share.opponentTurned.size(); ++o) {
        if (!placeOpponent(p, static_cast<int>(o), share.opponentTurned[o])) {
            return refused("no cell left for an opponent");
        }
    }
    for (const PlannedGear& gear : share.gears) {
        if (!placeGear(p, gear)) {
            return refused("the route crosses no line a gear can stand on");
        }
    }
    std::sort(p.layout.gears.begin(), p.layout.gears.end(),
              [](const GearPlacement& a, const GearPlacement& b) { return a.slot < b.slot; });
    addParkedPlayers(p);
    applyTabledScales(p);
    startPlayersPastFullTurn(p);
    return p.layout;
}

std::optional<Design> designLevel(LevelStage& stage, const DesignRequest& request,
                                  std::string* log) {
    std::mt19937 random(request.seed * 7919u + static_cast<unsigned>(request.level));
    std::optional<Design> best;
    DesignNotes notes;
    (void)log;
    int built = 0, solved = 0, kept = 0;
    const bool rework =
        request.level >= reworkedLevels.first && request.level < reworkedLevels.last;
    const int sourceLevel = reworkSourceLevel(request.level);
    const LevelLayout* source = rework ? findLevelLayout(sourceLevel) : nullptr;
    std::optional<SourcePlay> sourcePlay;
    if (source != nullptr) {
        sourcePlay = playSource(stage, sourceLevel, *source, request.levelsDir);
    }
    if (rework && (source == nullptr || !sourcePlay)) {
        notes << "level " << request.level << " reworks level " << sourceLevel
              << ", which has no record or script yet\n";
        return std::nullopt;
    }
    for (int t = 0; t < request.tries; ++t) {
        std::optional<LevelLayout> layout;
        if (rework && request.level == mostKept.level) {
            layout = nearCopy(request.level, *source, random);
        } else {
            // The rework that keeps fewest of its source's placements keeps them more rarely.
            const int keepOneIn = request.level == fewestKept.level
                                      ? 3 + static_cast<int>(random() % 4)
                                      : 1 + static_cast<int>(random() % 2);
            Proposal proposal(request.level, random, source, keepOneIn);
            layout = proposeLayout(proposal);
            if (!layout && request.verbose) {
                notes << "try " << t << ": no layout (" << proposal.failure << ")\n";
            }
        }
        if (!layout) {
            continue;
        }
        if (source != nullptr) {
            const int keptHere = placementsKept(*layout, *source);
            const int of = static_cast<int>(placementsOf(*source).size());
            const bool exact = request.level == fewestKept.level || request.level == mostKept.level;
            const int wanted = request.level == fewestKept.level ? fewestKept.kept : mostKept.kept;
            if (exact ? keptHere != wanted
                      : keptHere * fewestKept.of < fewestKept.kept * of ||
                            keptHere * mostKept.of > mostKept.kept * of) {
                notes << "try " << t << ": keeps " << keptHere << " of " << of << "\n";
                continue;
            }
        }
        if (const std::vector<std::string> o = overlappingPieces(request.level, *layout);
            !o.empty()) {
            notes << "try " << t << ": " << o.front() << "\n";
            continue;
        }
        ++built;
        SolveRequest solveRequest;
        solveRequest.level = request.level;
        solveRequest.layout = &*layout;
        solveRequest.runLimit = request.runLimit;
        solveRequest.shotFrames = shotFramesFor(*layout);
        if (!solveRequest.shotFrames.empty()) {
            solveRequest.runLimit = std::min(request.runLimit, request.gearRunLimit);
            solveRequest.frameLimit = 60 * 40;
        }
        solveRequest.accept = fairThreeStarWin(*layout);
        const SolveResult solution = solve(stage, solveRequest);
        if (!solution.solution) {
            notes << "try " << t << ": unsolved in " << solution.runs << " runs\n";
            continue;
        }
        ++solved;
        const TimedScript script = timeSolution(request.level, *layout, *solution.solution);
        if (script.tapsInFlight() < request.minTapsInFlight ||
            script.tapsInFlight() > request.maxTapsInFlight) {
            continue;
        }
        const CheckReport report = checkScript(stage, request.level, *layout, script);
        const std::vector<std::string> faults = report.faults(request.level);
        if (!faults.empty() || report.shareMet() < request.minShareMet) {
            notes << "try " << t << ": "
                  << (faults.empty() ? "share met " + std::to_string(report.shareMet())
                                     : faults.front())
                  << "\n";
            continue;
        }
        const Difficulty difficulty = difficultyOf(report, script);
        if (sourcePlay && !isNewPuzzleOnItsSourcesBoard(*sourcePlay, report, script)) {
            notes << "try " << t << ": the same route as its source's, or easier\n";
            continue;
        }
        ++kept;
        const double miss = std::fabs(difficulty.score() - request.targetScore);
        if (!best || miss < std::fabs(best->difficulty.score() - request.targetScore)) {
            best = Design{*layout, script, report, difficulty};
            notes << "try " << t << ": score " << difficulty.score() << " taps " << difficulty.taps
                  << " in flight " << difficulty.turnsInFlight << " met " << report.piecesMet << "/"
                  << report.placedPieces << "\n";
        }
        if (miss <= request.tolerance / 2.0) {
            break;
        }
    }
    notes << "built " << built << ", solved " << solved << ", kept " << kept << "\n";

    if (best && std::fabs(best->difficulty.score() - request.targetScore) > request.tolerance) {
        return best; // the caller decides whether a miss of the target is acceptable
    }
    return best;
}

} // namespace leveltools

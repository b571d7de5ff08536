#pragma once

#include "PieceBoxes.h"
#include "RouteSearch.h"

#include "play/levels/LevelLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Redesigns a level on the model of the rules: the pieces the record places move over the
// lattice (and swap places and start rotations) until the easiest three-star route plays at the
// difficulty the level's place on the curve asks for, needs its turns in flight, meets nearly
// every piece and leaves the shot alone short of the goal. Everything the catalogue fixes stays:
// which pieces, their scales and turns, the parked players and the gears with their swings.
namespace leveltools {

// What a redesigned level must be; the difficulty is aimed at, the rest are floors.
struct RedesignGoal {
    double difficulty = 0.0;
    double tolerance = 0.15; // of the difficulty, either side
    int inFlightNeeded = 0;  // groups of taps the route needs during the flight
    int minEncounters = 0;
    double minShareMet = 0.0;
    bool fewerStarsRoute = false; // a route to the goal with fewer stars must exist
    long minWindow = 15;          // frames each needed in-flight group has to land in
    bool shotAloneMayWin = false;
    double atLeast = 0.0; // a floor under the difficulty: a board is not made easier than it was
    // A ceiling, for a page whose mean must stay below the next page's; 0 leaves it open.
    double atMost = 0.0;
    // A rework keeps between `keptAtLeast` and `keptAtMost` of its source's placements.
    const LevelLayout* source = nullptr;
    int keptAtLeast = 0;
    int keptAtMost = 0;
    // A level that a later one reworks must leave that rework its share of the placements.
    const LevelLayout* rework = nullptr;
    int reworkKeptAtLeast = 0;
    int reworkKeptAtMost = 0;
};

// The goal of a level's place in the game: the difficulty curve through the given levels, the
// turns in flight it needs from its page on, and the rework rule for the last levels.
RedesignGoal redesignGoalFor(int level);

// A board that misses its goal on a few pieces' encounters or a little of its difficulty still
// plays the curve's page means; the rules a player feels most (turns in flight, the shot alone,
// a route with fewer stars) stay.
RedesignGoal relaxedGoal(RedesignGoal goal);

// Only the rules every level keeps wherever it stands on the curve (its pieces and gears in
// sight, a simpler route, a rework new on its source's board): for a level that cannot reach its
// place on the curve but must still be mended.
RedesignGoal standingRulesGoal(int level);

// The standing rules and the turns in flight the level's page asks for, with most of its pieces
// on the route: for a board that needs none in flight, wherever the difficulty then lands.
RedesignGoal inFlightRulesGoal(int level);

// How a layout plays on the model, and how far it is from its goal.
struct LayoutVerdict {
    bool playable = false; // the pieces stand apart, clear of the gears
    bool meetsGoal = false;
    double cost = 1e9; // 0 when every floor holds and the difficulty is the one aimed at
    std::optional<board::Route> route;
    std::optional<board::Route> fewerStars;
    double difficulty = 0.0;
    int inFlightNeeded = 0;
    double shareMet = 0.0;
    std::string shortfall; // the first rule it misses, for the log
};

// Routes the record's stored scripts play, for boards whose routes are too long for the search:
// where it finds none within its limits, a known route that still wins shows one exists. A gear
// slid aside seldom changes which way the ball goes.
struct KnownRoutes {
    std::optional<board::Route> threeStars;
    std::optional<board::Route> fewerStars;
};

LayoutVerdict judgeLayout(int level, const LevelLayout& layout, const RedesignGoal& goal,
                          const KnownRoutes& known = {});

struct LayoutSearchOptions {
    std::uint32_t seed = 1;
    int steps = 600;
    int keep = 4; // the best distinct layouts that meet the goal, returned for the real game
    bool gearsOnly = false; // move the gears and stars alone, every other piece stays put
    KnownRoutes known;
};

struct FoundLayout {
    LevelLayout layout;
    LayoutVerdict verdict;
};

// Anneals from `start`; the layouts that meet the goal, best first (none when no step did).
std::vector<FoundLayout> searchLayouts(int level, const LevelLayout& start,
                                       const RedesignGoal& goal, const LayoutSearchOptions& options,
                                       std::string* log = nullptr);

} // namespace leveltools

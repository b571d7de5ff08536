// kb_levels: the level design tools. See tools/README.md.

#include "BoardCalibration.h"
#include "BudgetPlan.h"
#include "Checker.h"
#include "Curve.h"
#include "Designer.h"
#include "LayoutSearch.h"
#include "LevelRun.h"
#include "PieceBoxes.h"
#include "PuzzleRules.h"
#include "RecordCheck.h"
#include "RecordWriter.h"
#include "Rework.h"
#include "RouteSearch.h"
#include "SideBySide.h"
#include "Solver.h"
#include "StoredScriptPlay.h"
#include "Tally.h"
#include "TimedScript.h"

#include "play/levels/LevelCatalogue.h"
#include "stage/StoredScriptPlays.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace leveltools;

namespace {

// Turns one command word and a level number into a run of the level tools. main dispatches on
// argv[1] and lends a single LevelStage to the commands that solve, check or design. Those look up
// their layout through recordOf, and found solutions pass through timeSolution and scriptText
// before they are printed or stored. Scripts and reports go to stdout, errors to stderr. The exit
// code is 0 for success, 1 for a failed command and 2 for a bad command line.
const std::filesystem::path levelsDir =
    std::filesystem::path(KB_SOURCE_DIR) / "Classes/play/levels";

// Asked for, it goes to standard output and the run succeeds; as the answer to a wrong command
// line, to standard error with status 2.
int usage(std::ostream& out = std::cerr, int status = 2) {
    out << "usage: kb_levels solve N          fewest taps that win level N with three stars\n"
           "       kb_levels check N [FILE]   judge level N's stored script (or FILE)\n"
           "       kb_levels design N [--seed S] [--tries K] [--target X] [--tolerance X]\n"
           "                 [--in-flight K] [--max-in-flight K] [--gear-runs K] [--verbose]\n"
           "                 [--write | --dir DIR]\n"
           "                                  propose, solve and check layouts; keep the best\n"
           "       kb_levels witness N        store level N's simpler route, with fewer stars\n"
           "       kb_levels share N          level N's share of the whole-game budgets\n"
           "       kb_levels judge N          level N's record against its place on the curve, on\n"
           "                                  the model of the rules\n"
           "       kb_levels redesign N [--seed S] [--steps K] [--relaxed] [--gears-only]\n"
           "                 [--standing-rules] [--in-flight-rules] [--fresh TRIES] [--at-most X]\n"
           "                 [--verbose] [--write]\n"
           "                                  move level N's pieces toward its place on the curve\n"
           "       kb_levels model [N] [--shifts]  the model of the rules against the real game\n"
           "       kb_levels modelsolve [N]   the model's easiest three-star route of level N\n"
           "       kb_levels tally            the whole-game budgets over the records present\n"
           "       kb_levels table [FILE] [--plays PLAYS]\n"
           "                                  the per-level table (docs/levels.md); with PLAYS,\n"
           "                                  the test run's stored script plays, the scripts\n"
           "                                  are read from there instead of played again\n"
           "       kb_levels curve            the curve through the given levels and its goals\n"
           "       kb_levels registry         declare and enter every LevelNNN.cpp in the lookup\n"
           "       kb_levels --help           this text\n"
           "A command that plays refuses to run (status 2) when the built assets are missing.\n";
    return status;
}

// Reports a missing record itself, so callers only test for null and return 1. The pointer refers
// to a layout the caller does not own.
const LevelLayout* recordOf(int level) {
    const LevelLayout* layout = findLevelLayout(level);
    if (layout == nullptr) {
        std::cerr << "level " << level << " has no record\n";
    }
    return layout;
}

void printReport(int level, const CheckReport& r) {
    std::printf("level %d: %s with %d stars at frame %ld\n", level, endingName(r.run.ending),
                r.run.stars, r.run.frames);
    std::printf("  taps before the shot %d, during the flight %d (%d turns)\n", r.tapsBeforeShot,
                r.tapsInFlight, r.turnsInFlight);
    std::printf("  shot alone wins three stars: %s\n", r.shotAloneWinsThreeStars ? "yes" : "no");
    if (r.fewerStarsRoute) {
        std::printf("  a simpler route reaches the goal with %d stars\n", *r.fewerStarsRoute);
    } else {
        std::printf("  no route reaches the goal with fewer stars\n");
    }
    std::printf("  goal entered from its open side: %s\n", r.goalFromOpenSide ? "yes" : "no");
    std::printf("  pieces met %d of %d; start set-ups of the players that reach the goal %.2f\n",
                r.piecesMet, r.placedPieces, r.startSetUpsWinning);
    std::printf("  %d encounters on the route; what the ball met:", r.encounters);
    for (const Encounter& e : r.run.encounters) {
        std::printf(" %ld:%s", e.frame, meetingName(e.what));
        if (e.what == Meeting::Player || e.what == Meeting::Obstacle || e.what == Meeting::Star) {
            std::printf("%d", e.index);
        }
    }
    std::printf("\n");
    for (const WindowCheck& w : r.windows) {
        std::printf("  in-flight turn of player %d (%d taps) at %ld: window %ld..%ld (%ld frames)"
                    " %s\n",
                    w.group.player, w.group.turns, w.group.first, w.group.earliest, w.group.latest,
                    w.group.window(),
                    w.earliestWins && w.latestWins ? "holds at both ends" : "DOES NOT HOLD");
    }
}

// A design is only reported written once every file of it is on disk.
bool writeFile(const std::filesystem::path& file, const std::string& text) {
    // The error code is there to keep this call from throwing. If the directory can't be made,
    // opening the file fails and the test below reports it.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file);
    out << text;
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the stream
    // state before it is tested. A failed open or write also stays recorded there.
    out.close();
    if (!out) {
        std::cerr << "could not write " << file << "\n";
        return false;
    }
    return true;
}

// Shared by witnessCommand and designCommand, which both turn a false result into exit code 1.
bool writeWitness(const std::filesystem::path& dir, int level, const TimedScript& script,
                  int stars) {
    const std::string headline = "# Level " + std::to_string(level) + " reached with " +
                                 std::to_string(stars) + (stars == 1 ? " star" : " stars") +
                                 " only: the simpler route that three stars ask more of.";
    return writeFile(dir / fewerStarsScriptName(level), scriptText(script, headline));
}

// A new layout without a simpler route must not keep the old layout's witness beside it.
bool removeStaleWitness(const std::filesystem::path& dir, int level) {
    std::error_code error;
    std::filesystem::remove(dir / fewerStarsScriptName(level), error);
    return !error;
}

// Keeps the address of the layout rather than a copy, so the layout must outlive the request. The
// accept function receives a run and its plan and decides whether the search may stop there with a
// solution.
SolveRequest requestFor(int level, const LevelLayout& layout,
                        std::function<bool(const RunResult&, const TurnPlan&)> accept) {
    SolveRequest request;
    request.level = level;
    request.layout = &layout;
    request.accept = std::move(accept);
    return request;
}

// Finds and stores the route that reaches the goal with fewer than three stars.
// The model's route with fewer stars, as the game plays it: its script and the stars it wins.
struct Witness {
    TimedScript script;
    int stars = 0;
};

std::optional<Witness> modelWitness(LevelStage& stage, int level, const LevelLayout& layout) {
    const board::Board b = board::Board::of(level, layout);
    const std::optional<board::Route> route = board::cheapestRoute(b, board::Aim::FewerStars);
    if (!route) {
        return std::nullopt;
    }
    const std::optional<TimedScript> script =
        scriptOfTaps(stage, level, layout, screenTapsOf(b, board::tapsOf(b, *route)));
    if (!script) {
        return std::nullopt;
    }
    const RunResult run = playTaps(stage, level, layout, script->taps());
    if (run.ending != Ending::Won || run.stars >= 3) {
        return std::nullopt;
    }
    return Witness{*script, run.stars};
}

// The model's route with fewer stars, or where the game parts from the model (a gear's timing),
// the solver's.
std::optional<Witness> findWitness(LevelStage& stage, int level, const LevelLayout& layout) {
    if (std::optional<Witness> w = modelWitness(stage, level, layout)) {
        return w;
    }
    SolveRequest request = requestFor(level, layout, fewerStarWin());
    request.runLimit = 4000;
    const SolveResult result = solve(stage, request);
    if (!result.solution) {
        return std::nullopt;
    }
    return Witness{timeSolution(level, layout, *result.solution), result.solution->run.stars};
}

int witnessCommand(LevelStage& stage, int level) {
    const LevelLayout* layout = recordOf(level);
    if (layout == nullptr) {
        return 1;
    }
    const std::optional<Witness> w = findWitness(stage, level, *layout);
    if (!w) {
        std::cerr << "level " << level << ": no route reaches the goal with fewer stars\n";
        return 1;
    }
    return writeWitness(levelsDir, level, w->script, w->stars) ? 0 : 1;
}

int solveCommand(LevelStage& stage, int level) {
    const LevelLayout* layout = recordOf(level);
    if (layout == nullptr) {
        return 1;
    }
    const SolveRequest request = requestFor(level, *layout, fairThreeStarWin(*layout));
    // A steady clock can't jump when the system time is changed, so the difference is a true
    // duration.
    const auto start = std::chrono::steady_clock::now();
    const SolveResult result = solve(stage, request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Goes to stderr so that stdout holds nothing but the script and can be redirected straight
    // into a file.
    std::fprintf(stderr, "%d runs in %.2f s\n", result.runs, seconds);
    if (!result.solution) {
        std::cerr << "no three-star solution found\n";
        return 1;
    }
    std::cout << scriptText(timeSolution(level, *layout, *result.solution));
    return 0;
}

int checkCommand(LevelStage& stage, int level, const std::filesystem::path& file) {
    const LevelLayout* layout = recordOf(level);
    if (layout == nullptr) {
        return 1;
    }
    std::string error;
    const std::optional<TimedScript> script = readScript(stage, level, *layout, file, &error);
    if (!script) {
        std::cerr << file.string() << ": " << error << "\n";
        return 1;
    }
    const CheckReport report = checkScript(stage, level, *layout, *script);
    printReport(level, report);
    const int source = reworkSourceLevel(level);
    if (level >= reworkedLevels.first && level < reworkedLevels.last && recordOf(source)) {
        // A rework is a new puzzle on a familiar board: its source's route, for comparison.
        const std::optional<TimedScript> sourceScript =
            readScript(stage, source, *recordOf(source), scriptFile(levelsDir, source), &error);
        if (sourceScript) {
            const CheckReport theirs =
                checkScript(stage, source, *recordOf(source), *sourceScript, playOnly());
            std::printf(
                "  reworks level %d, which keeps %d of its %zu placements here; its route:\n",
                source, placementsKept(*layout, *recordOf(source)),
                placementsOf(*recordOf(source)).size());
            printReport(source, theirs);
        }
    }
    const PuzzleReport puzzle = judgePuzzle(stage, level, *layout, *script);
    std::printf("%s", puzzleText(puzzle).c_str());
    const std::vector<std::string> faults = report.faults(level);
    std::vector<std::string> all = catalogueViolations(level, *layout);
    const std::vector<std::string> overlapping = overlappingPieces(level, *layout);
    all.insert(all.end(), overlapping.begin(), overlapping.end());
    all.insert(all.end(), faults.begin(), faults.end());
    const std::vector<std::string> unfair =
        puzzle.faults(level, firstLevelTurningInFlight(stage, levelsDir));
    all.insert(all.end(), unfair.begin(), unfair.end());
    for (const std::string& fault : all) {
        std::printf("  FAULT: %s\n", fault.c_str());
    }
    return all.empty() ? 0 : 1;
}

// Options start at argv[3], after the command and the level. Defaults are filled in before the
// loop, so an option given on the command line replaces them and the last of a repeated option
// counts.
int designCommand(LevelStage& stage, int level, int argc, char** argv) {
    DesignRequest request;
    request.level = level;
    request.targetScore = defaultTargetScore(level);
    request.levelsDir = levelsDir;
    bool write = false;
    std::filesystem::path dir = levelsDir;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference and moves it on, so the loop doesn't read the value as an
        // option. For --seed 7 with i at 3, it returns 7 and leaves i at 4; the loop goes on at 5.
        const auto value = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--seed") {
            request.seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (arg == "--tries") {
            request.tries = std::stoi(value());
        } else if (arg == "--target") {
            request.targetScore = std::stod(value());
        } else if (arg == "--tolerance") {
            request.tolerance = std::stod(value());
        } else if (arg == "--in-flight") {
            request.minTapsInFlight = std::stoi(value());
        } else if (arg == "--max-in-flight") {
            request.maxTapsInFlight = std::stoi(value());
        } else if (arg == "--gear-runs") {
            request.gearRunLimit = std::stoi(value());
        } else if (arg == "--verbose") {
            request.verbose = true;
        } else if (arg == "--write") {
            write = true;
        } else if (arg == "--dir") {
            // Naming a directory implies writing, so --write isn't needed beside it.
            write = true;
            dir = value();
        } else {
            return usage();
        }
    }
    std::string log;
    const std::optional<Design> design = designLevel(stage, request, &log);
    // Printed before the result is tested, so a search that finds nothing still shows its log.
    std::cerr << log;
    if (!design) {
        std::cerr << "level " << level << ": no proposal kept every rule\n";
        return 1;
    }
    printReport(level, design->report);
    std::printf("  difficulty %.2f (target %.2f)\n", design->difficulty.score(),
                request.targetScore);
    const std::string source = recordSource(level, design->layout, describeDesign(level, *design));
    const std::string script = scriptText(design->script);
    // Without --write or --dir the record and the script are only shown, and no file is touched.
    if (!write) {
        std::cout << source << "\n" << script;
        return 0;
    }
    // The chain stops at the first file that fails; files written before it stay on disk. A design
    // without a fewer-stars script counts as complete after two files. When that script is set,
    // fewerStarsRoute must be set too, since it is dereferenced here.
    const bool written = writeFile(recordFile(dir, level), source) &&
                         writeFile(scriptFile(dir, level), script) &&
                         (!design->report.fewerStarsScript ||
                          writeWitness(dir, level, *design->report.fewerStarsScript,
                                       *design->report.fewerStarsRoute));
    if (!written) {
        return 1;
    }
    // The registry is rewritten only after a design lands in the levels directory itself, and
    // after its files exist. The paths are compared as written, without asking the disk whether
    // they name the same folder.
    if (dir == levelsDir) {
        writeRegistry(levelsDir);
    }
    std::printf("  wrote %s and %s\n", recordFile(dir, level).c_str(),
                scriptFile(dir, level).c_str());
    return 0;
}

// The model's route as the taps a person makes on the screen.
std::vector<Tap> screenRouteTaps(const board::Board& b, const board::Route& route) {
    return screenTapsOf(b, board::tapsOf(b, route));
}

// The real game's verdict on a layout the model found: its route played and judged with every
// rule, the model's route with fewer stars as the witness.
std::optional<Design> confirmInGame(LevelStage& stage, int level, const FoundLayout& found,
                                    const RedesignGoal& goal, std::string* why) {
    const board::Board b = board::Board::of(level, found.layout);
    std::string error;
    const std::optional<TimedScript> script =
        scriptOfTaps(stage, level, found.layout, screenRouteTaps(b, *found.verdict.route), &error);
    if (!script) {
        *why = error;
        return std::nullopt;
    }
    CheckOptions options;
    options.fewerStars = false;
    CheckReport report = checkScript(stage, level, found.layout, *script, options);
    if (level >= 13) {
        if (const std::optional<Witness> w = findWitness(stage, level, found.layout)) {
            report.fewerStarsRoute = w->stars;
            report.fewerStarsScript = w->script;
        }
    }
    std::vector<std::string> faults = report.faults(level);
    // The play scene's own images: the search's boxes only come close to them.
    const std::vector<std::string> hidden = gearsHiding(stage, level, found.layout);
    faults.insert(faults.end(), hidden.begin(), hidden.end());
    if (report.shareMet() + 1e-9 < goal.minShareMet) {
        faults.push_back("the route meets too few of the pieces");
    }
    if (level >= reworkedLevels.first && level < reworkedLevels.last) {
        const int source = reworkSourceLevel(level);
        const std::optional<SourcePlay> play =
            playSource(stage, source, *findLevelLayout(source), levelsDir);
        if (!play || !isNewPuzzleOnItsSourcesBoard(*play, report, *script)) {
            faults.push_back("the same route as its source's, or easier");
        }
    }
    if (!faults.empty()) {
        *why = faults.front();
        return std::nullopt;
    }
    return Design{found.layout, *script, report, difficultyOf(report, *script)};
}

// The route a script's taps play on the model.
std::optional<board::Route> modelRouteOf(int level, const LevelLayout& layout,
                                         const std::vector<Tap>& taps) {
    const board::Board b = board::Board::of(level, layout);
    return board::routeOfTaps(b, modelTapsOf(b, layout, taps));
}

// The route a stored script of the level plays on the model.
std::optional<board::Route> storedRouteOf(int level, const LevelLayout& layout,
                                          const std::filesystem::path& script) {
    std::string error;
    const auto taps = readTaps(script, &error);
    if (!taps) {
        return std::nullopt;
    }
    return modelRouteOf(level, layout, *taps);
}

// How a level's record plays on the model against the goal of its place on the curve.
int judgeCommand(int level) {
    const LevelLayout* layout = recordOf(level);
    if (layout == nullptr) {
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const LayoutVerdict v = judgeLayout(level, *layout, redesignGoalFor(level));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const RedesignGoal goal = redesignGoalFor(level);
    std::printf("level %d: cost %.2f%s, difficulty %.2f (aim %.2f), in flight needed %d of %d, "
                "encounters %d (at least %d), met %.2f; %s (%.0f ms)\n",
                level, v.cost, v.meetsGoal ? " meets its goal" : "", v.difficulty, goal.difficulty,
                v.inFlightNeeded, goal.inFlightNeeded, v.route ? v.route->end.encounters : 0,
                goal.minEncounters, v.shareMet, v.shortfall.c_str(), ms);
    std::vector<std::string> apart = overlappingPieces(level, *layout);
    const std::vector<std::string> gears = gearsOutOfSight(level, *layout);
    apart.insert(apart.end(), gears.begin(), gears.end());
    for (const std::string& fault : apart) {
        std::printf("  %s\n", fault.c_str());
    }
    return v.meetsGoal ? 0 : 1;
}

// What a redesign asks of a level: its place on the curve, a little less, only the standing
// rules, or those and its page's turns in flight.
enum class GoalKind { Curve, Relaxed, StandingRules, InFlightRules };

RedesignGoal goalOf(GoalKind kind, int level) {
    switch (kind) {
    case GoalKind::Relaxed:
        return relaxedGoal(redesignGoalFor(level));
    case GoalKind::StandingRules:
        return standingRulesGoal(level);
    case GoalKind::InFlightRules:
        return inFlightRulesGoal(level);
    case GoalKind::Curve:
        break;
    }
    return redesignGoalFor(level);
}

// A board proposed anew for the level, with the routes its three-star script and its simpler
// one play on the model: a search stuck on its record's board can start from it instead.
struct FreshStart {
    LevelLayout layout;
    KnownRoutes routes;
};

std::optional<board::Route> routeOfScript(int level, const LevelLayout& layout,
                                          const std::optional<TimedScript>& script) {
    if (!script) {
        return std::nullopt;
    }
    return modelRouteOf(level, layout, script->taps());
}

std::optional<FreshStart> freshStart(LevelStage& stage, int level, const LevelLayout& record,
                                     const RedesignGoal& goal, int tries, std::uint32_t seed) {
    DesignRequest request;
    request.level = level;
    request.seed = seed;
    request.tries = tries;
    // Near the record's difficulty: the search climbs from there.
    request.targetScore = judgeLayout(level, record, goal).difficulty;
    request.minTapsInFlight = goal.inFlightNeeded;
    request.levelsDir = levelsDir;
    const std::optional<Design> design = designLevel(stage, request);
    if (!design) {
        return std::nullopt;
    }
    return FreshStart{design->layout,
                      {routeOfScript(level, design->layout, design->script),
                       routeOfScript(level, design->layout, design->report.fewerStarsScript)}};
}

// Redesigns a level on the model of the rules toward its place on the difficulty curve, and
// keeps the first layout that the real game confirms.
int redesignCommand(LevelStage& stage, int level, int argc, char** argv) {
    LayoutSearchOptions options;
    bool write = false;
    bool verbose = false;
    bool relaxed = false;
    bool standingRules = false;
    bool inFlightRules = false;
    int freshTries = 0;
    double atMost = 0.0;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (arg == "--fresh") {
            freshTries = std::stoi(value());
        } else if (arg == "--at-most") {
            atMost = std::stod(value());
        } else if (arg == "--steps") {
            options.steps = std::stoi(value());
        } else if (arg == "--write") {
            write = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--relaxed") {
            relaxed = true;
        } else if (arg == "--gears-only") {
            options.gearsOnly = true;
        } else if (arg == "--standing-rules") {
            standingRules = true;
        } else if (arg == "--in-flight-rules") {
            inFlightRules = true;
        } else {
            return usage();
        }
    }
    const LevelLayout* record = recordOf(level);
    if (record == nullptr) {
        return 2;
    }
    const GoalKind kind = options.gearsOnly || standingRules ? GoalKind::StandingRules
                          : inFlightRules                    ? GoalKind::InFlightRules
                          : relaxed                          ? GoalKind::Relaxed
                                                             : GoalKind::Curve;
    RedesignGoal goal = goalOf(kind, level);
    if (atMost > 0.0) {
        goal.atMost = atMost;
        goal.difficulty = std::min(goal.difficulty, atMost);
    }
    const std::optional<FreshStart> fresh =
        freshTries > 0 ? freshStart(stage, level, *record, goal, freshTries, options.seed)
                       : std::nullopt;
    if (freshTries > 0 && !fresh) {
        std::fprintf(stderr, "level %d: no fresh board to start from\n", level);
        return 1;
    }
    const LevelLayout* start = fresh ? &fresh->layout : record;
    const KnownRoutes recordRoutes{
        storedRouteOf(level, *record, scriptFile(levelsDir, level)),
        storedRouteOf(level, *record, levelsDir / fewerStarsScriptName(level))};
    if (kind == GoalKind::StandingRules || kind == GoalKind::InFlightRules) {
        // Only these searches keep the record's route as a fallback: the others aim at a
        // difficulty on the curve, which only the easiest route measures.
        options.known = fresh ? fresh->routes : recordRoutes;
    }
    if (kind == GoalKind::InFlightRules) {
        // Away from its place on the curve, a board gains its turns in flight without losing
        // what it asks of the player now: the pages' means must still rise. Nor does its route
        // meet fewer pieces than before, so that what it gains comes from the route rather than
        // from taps before the shot.
        LayoutVerdict was = judgeLayout(level, *record, goal);
        if (!was.route) {
            was = judgeLayout(level, *record, goal, recordRoutes);
        }
        goal.atLeast = std::max(was.difficulty, judgeLayout(level, *start, goal).difficulty);
        goal.minEncounters = was.route ? was.route->end.encounters : 0;
    }
    if (goal.source != nullptr) {
        // A rework is no easier than its source, which the game checks once a layout is found.
        const int source = reworkSourceLevel(level);
        goal.atLeast = std::max(
            goal.atLeast, judgeLayout(source, *goal.source, redesignGoalFor(source)).difficulty);
    }
    std::string log;
    const std::vector<FoundLayout> found =
        searchLayouts(level, *start, goal, options, verbose ? &log : nullptr);
    std::cerr << log;
    for (const FoundLayout& f : found) {
        std::string why;
        const std::optional<Design> design = confirmInGame(stage, level, f, goal, &why);
        if (!design) {
            std::fprintf(stderr, "level %d: the game does not confirm a layout: %s\n", level,
                         why.c_str());
            continue;
        }
        printReport(level, design->report);
        std::printf("  difficulty %.2f (target %.2f), in flight needed %d, met %.2f\n",
                    design->difficulty.score(), goal.difficulty, f.verdict.inFlightNeeded,
                    design->report.shareMet());
        if (!write) {
            std::cout << recordSource(level, design->layout, describeDesign(level, *design));
            return 0;
        }
        const bool written =
            writeFile(recordFile(levelsDir, level),
                      recordSource(level, design->layout, describeDesign(level, *design))) &&
            writeFile(scriptFile(levelsDir, level), scriptText(design->script)) &&
            (design->report.fewerStarsScript
                 ? writeWitness(levelsDir, level, *design->report.fewerStarsScript,
                                *design->report.fewerStarsRoute)
                 : removeStaleWitness(levelsDir, level));
        return written ? 0 : 1;
    }
    std::fprintf(stderr, "level %d: no layout met its goal (%zu found on the model)\n", level,
                 found.size());
    return 1;
}

// Plays each stored script through the model of the rules and the real play scene, and says
// where the two part; with `--shifts`, on the levels with gears, also with the shot and every
// tap after it made up to 40 frames sooner or later.
int modelCommand(LevelStage& stage, int only, bool shifts) {
    int same = 0, played = 0;
    long largest = 0;
    for (int level = only > 0 ? only : 1; level <= (only > 0 ? only : levelCount); ++level) {
        const LevelLayout* layout = findLevelLayout(level);
        std::string error;
        const auto taps = layout ? readTaps(scriptFile(levelsDir, level), &error) : std::nullopt;
        if (!taps) {
            continue;
        }
        if (shifts && !layout->gears.empty()) {
            // The shot and every tap after it moved, to hold the gears' timing too.
            const board::Board b = board::Board::of(level, *layout);
            const auto modelTaps = modelTapsOf(b, *layout, *taps);
            long shot = 0;
            for (const board::ModelTap& t : modelTaps) {
                shot = t.player == board::ballTapped && shot == 0 ? t.frame : shot;
            }
            long lastBefore = 0;
            for (const Tap& t : *taps) {
                lastBefore = t.frame < shot ? std::max(lastBefore, t.frame) : lastBefore;
            }
            for (long by = -40; by <= 40; by += 4) {
                if (shot + by <= lastBefore) {
                    continue;
                }
                std::vector<Tap> moved = *taps;
                for (Tap& t : moved) {
                    t.frame += t.frame >= shot ? by : 0;
                }
                const Comparison c = compareModelWithGame(stage, level, *layout, moved);
                ++played;
                same += c.sameMeetings ? 1 : 0;
                if (!c.sameMeetings) {
                    std::cout << "shift " << by << ": " << c.text;
                }
            }
            continue;
        }
        const Comparison c = compareModelWithGame(stage, level, *layout, *taps);
        ++played;
        same += c.sameMeetings ? 1 : 0;
        largest = c.sameMeetings ? std::max(largest, c.largestFrameOffset) : largest;
        std::cout << c.text;
    }
    std::printf("%d of %d scripts meet the same pieces in both; largest frame offset %ld\n", same,
                played, largest);
    return same == played ? 0 : 1;
}

// The model's cheapest three-star route of each record beside its stored script's.
int modelSolveCommand(LevelStage& stage, int only) {
    for (int level = only > 0 ? only : 1; level <= (only > 0 ? only : levelCount); ++level) {
        const LevelLayout* layout = findLevelLayout(level);
        std::string error;
        const auto taps = layout ? readTaps(scriptFile(levelsDir, level), &error) : std::nullopt;
        if (!taps) {
            continue;
        }
        const board::Board b = board::Board::of(level, *layout);
        const auto start = std::chrono::steady_clock::now();
        const std::optional<board::Route> route = board::cheapestRoute(b, board::Aim::ThreeStars);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const RunResult real = playTaps(stage, level, *layout, *taps);
        int storedTaps = 0;
        for (const Tap& t : *taps) {
            storedTaps += t.comment.find("shot") == std::string::npos &&
                                  t.comment.find("help") == std::string::npos
                              ? 1
                              : 0;
        }
        if (!route) {
            std::printf("level %3d: model finds no route (%.1f ms); stored %d taps\n", level, ms,
                        storedTaps);
            continue;
        }
        const RunResult modelInGame =
            playTaps(stage, level, *layout, screenTapsOf(b, board::tapsOf(b, *route)));
        std::printf("level %3d: model route in the game: %s %d stars; ", level,
                    endingName(modelInGame.ending), modelInGame.stars);
        std::printf("level %3d: model %2d taps (%d in flight, %d groups, %d encounters, window "
                    "%ld, shot window %ld) in %.1f ms; stored script %s with %d taps\n",
                    level, route->taps, route->tapsInFlight, route->turnsInFlight,
                    route->end.encounters,
                    route->narrowestWindow > 100000 ? -1 : route->narrowestWindow,
                    route->shotWindow, ms, real.wonWithThreeStars() ? "wins" : "FAILS", storedTaps);
    }
    return 0;
}

// The levels the table has a row for: those with a record and a stored script.
std::vector<int> tableLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) != nullptr &&
            std::filesystem::exists(scriptFile(levelsDir, level))) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Every level's stored script as the test run played it, read from `directory`; none, and why on
// standard error, when a level has no run there for its record and script as they are now.
std::optional<std::map<int, RunResult>> storedRuns(const std::filesystem::path& directory) {
    std::map<int, RunResult> runs;
    for (const int level : tableLevels()) {
        std::string problem;
        const std::optional<nlohmann::json> entry =
            support::storedScriptPlay(directory, levelsDir, level, &problem);
        std::optional<RunResult> run = entry ? stageRunOf(*entry, level, &problem) : std::nullopt;
        if (!run) {
            std::cerr << "kb_levels: " << problem << "\n";
            return std::nullopt;
        }
        runs.emplace(level, std::move(*run));
    }
    return runs;
}

// One child's levels of the table, written as a table of its own; 2 when the assets are missing.
int playTableLevels(Child& child, const std::map<int, RunResult>& played) {
    try {
        LevelStage stage(KB_ASSETS_DIR);
        std::vector<StoredPlay> plays;
        while (const std::optional<int> level = child.queue.next()) {
            const auto run = played.find(*level);
            const std::optional<RunResult> given =
                run != played.end() ? std::optional<RunResult>(run->second) : std::nullopt;
            if (std::optional<StoredPlay> play =
                    playStoredScript(stage, levelsDir, *level, true, given)) {
                plays.push_back(std::move(*play));
            }
        }
        child.out << levelTableText(plays);
        return 0;
    } catch (const MissingAssets& missing) {
        // Every child finds them missing; one says so.
        if (child.number == 0) {
            std::cerr << "kb_levels: " << missing.what() << "\n";
        }
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kb_levels: " << error.what() << "\n";
        return 1;
    }
}

// The table samples every level's start set-ups, the slowest thing the tools do, so the levels
// are played by child processes side by side; their rows are read back and put in order. The
// status is the worst child's. With `playsFile` the stored scripts' own plays are read from the
// test run's stored script plays instead of played again.
int tableCommand(const char* file, const char* playsFile) {
    std::map<int, RunResult> played;
    if (playsFile != nullptr) {
        std::optional<std::map<int, RunResult>> stored = storedRuns(playsFile);
        if (!stored) {
            return 1;
        }
        played = std::move(*stored);
    }
    const SideBySide made = playSideBySide(tableLevels(), sideBySideChildren(), [&](Child& child) {
        return playTableLevels(child, played);
    });
    if (made.status != 0) {
        return made.status;
    }
    std::vector<StoredPlay> plays;
    for (const std::string& text : made.texts) {
        for (StoredPlay& play : readLevelTable(text)) {
            plays.push_back(std::move(play));
        }
    }
    std::sort(plays.begin(), plays.end(),
              [](const StoredPlay& a, const StoredPlay& b) { return a.level < b.level; });
    const std::string text = levelTableText(plays);
    if (file != nullptr) {
        std::ofstream(file) << text;
    } else {
        std::cout << text;
    }
    return 0;
}

// table [FILE] [--plays PLAYS], in either order.
int tableArguments(int argc, char** argv) {
    const char* file = nullptr;
    const char* plays = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--plays" && i + 1 < argc && plays == nullptr) {
            plays = argv[++i];
        } else if (argument.rfind("--", 0) != 0 && file == nullptr) {
            file = argv[i];
        } else {
            return usage();
        }
    }
    return tableCommand(file, plays);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        return usage(std::cout, 0);
    }
    if (command == "registry") {
        writeRegistry(levelsDir);
        return 0;
    }
    if (command == "share" && argc > 2) {
        const int level = std::atoi(argv[2]);
        const LevelShare share = shareOf(level);
        for (const PlannedGear& g : share.gears) {
            std::printf("gear slot %d: %s axis %s, d %g, T %g, start height %g\n",
                        g.slot == GearSlot::First ? 1 : 2, g.swings ? "swings" : "spins",
                        g.axis == SwingAxis::X ? "x" : "y", g.distance, g.stepDuration,
                        g.startHeight);
        }
        for (std::size_t o = 0; o < share.opponentTurned.size(); ++o) {
            std::printf("opponent %zu: %s\n", o, share.opponentTurned[o] ? "turned" : "upright");
        }
        std::printf("star on the gate: %s\n", share.starOnGate ? "yes" : "no");
        return 0;
    }
    if (command == "tally") {
        std::cout << tallyText();
        return 0;
    }
    const bool playsOneLevel = command == "solve" || command == "check" || command == "witness" ||
                               command == "design" || command == "judge" || command == "redesign";
    // The model's commands take every level when none is named.
    const bool playsAll =
        command == "table" || command == "curve" || command == "model" || command == "modelsolve";
    if (!playsAll && !(playsOneLevel && argc > 2)) {
        return usage();
    }
    if (command == "table") {
        return tableArguments(argc, argv);
    }
    std::unique_ptr<LevelStage> made;
    try {
        made = std::make_unique<LevelStage>(KB_ASSETS_DIR);
    } catch (const MissingAssets& missing) {
        std::cerr << "kb_levels: " << missing.what() << "\n";
        return 2;
    }
    LevelStage& stage = *made;
    if (command == "curve") {
        const CurveReport curve = judgeCurve(playStoredScripts(stage, levelsDir, false));
        std::cout << curveText(curve);
        return curve.faults().empty() ? 0 : 1;
    }
    if (command == "modelsolve") {
        return modelSolveCommand(stage, argc > 2 ? std::atoi(argv[2]) : 0);
    }
    if (command == "model") {
        const bool shifts = argc > 2 && std::string(argv[argc - 1]) == "--shifts";
        return modelCommand(stage, argc > 2 ? std::atoi(argv[2]) : 0, shifts);
    }
    if (argc < 3) {
        return usage();
    }
    const int level = std::atoi(argv[2]);
    if (command == "solve") {
        return solveCommand(stage, level);
    }
    if (command == "check") {
        return checkCommand(stage, level, argc > 3 ? argv[3] : scriptFile(levelsDir, level));
    }
    if (command == "witness") {
        return witnessCommand(stage, level);
    }
    if (command == "judge") {
        return judgeCommand(level);
    }
    if (command == "redesign") {
        return redesignCommand(stage, level, argc, argv);
    }
    if (command == "design") {
        return designCommand(stage, level, argc, argv);
    }
    return usage();
}

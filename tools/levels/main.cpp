// kb_levels: the level design tools. See tools/README.md.

#include "BoardCalibration.h"
#include "BudgetPlan.h"
#include "Checker.h"
#include "Designer.h"
#include "LevelRun.h"
#include "RecordWriter.h"
#include "Solver.h"
#include "Tally.h"
#include "TimedScript.h"

#include "play/levels/LevelCatalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

using namespace leveltools;

namespace {

const std::filesystem::path levelsDir =
    std::filesystem::path(KB_SOURCE_DIR) / "Classes/play/levels";

int usage() {
    std::cerr
        << "usage: kb_levels solve N          fewest taps that win level N with three stars\n"
           "       kb_levels check N [FILE]   judge level N's stored script (or FILE)\n"
           "       kb_levels design N [--seed S] [--tries K] [--target X] [--in-flight K]\n"
           "                 [--max-in-flight K] [--write | --dir DIR]\n"
           "       kb_levels tally            the whole-game budgets over the records present\n"
           "       kb_levels table [FILE]     the per-level table (docs/levels.md)\n";
    return 2;
}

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
    std::printf("  encounters:");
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
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "could not write " << file << "\n";
        return false;
    }
    return true;
}

bool writeWitness(const std::filesystem::path& dir, int level, const TimedScript& script,
                  int stars) {
    const std::string headline = "# Level " + std::to_string(level) + " reached with " +
                                 std::to_string(stars) + (stars == 1 ? " star" : " stars") +
                                 " only: the simpler route that three stars ask more of.";
    return writeFile(dir / fewerStarsScriptName(level), scriptText(script, headline));
}

SolveRequest requestFor(int level, const LevelLayout& layout,
                        std::function<bool(const RunResult&, const TurnPlan&)> accept) {
    SolveRequest request;
    request.level = level;
    request.layout = &layout;
    request.accept = std::move(accept);
    return request;
}

// Finds and stores the route that reaches the goal with fewer than three stars.
int witnessCommand(LevelStage& stage, int level) {
    const LevelLayout* layout = recordOf(level);
    if (layout == nullptr) {
        return 1;
    }
    SolveRequest request = requestFor(level, *layout, fewerStarWin());
    request.runLimit = 4000;
    const SolveResult result = solve(stage, request);
    if (!result.solution) {
        std::cerr << "level " << level << ": no route reaches the goal with fewer stars\n";
        return 1;
    }
    return writeWitness(levelsDir, level, timeSolution(level, *layout, *result.solution),
                        result.solution->run.stars)
               ? 0
               : 1;
}

int solveCommand(LevelStage& stage, int level) {
    const LevelLayout* layout = recordOf(level);
    if (layout == nullptr) {
        return 1;
    }
    const SolveRequest request = requestFor(level, *layout, fairThreeStarWin(*layout));
    const auto start = std::chrono::steady_clock::now();
    const SolveResult result = solve(stage, request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    const std::vector<std::string> faults = report.faults(level);
    std::vector<std::string> all = overlappingPieces(level, *layout);
    all.insert(all.end(), faults.begin(), faults.end());
    for (const std::string& fault : all) {
        std::printf("  FAULT: %s\n", fault.c_str());
    }
    return all.empty() ? 0 : 1;
}

int designCommand(LevelStage& stage, int level, int argc, char** argv) {
    DesignRequest request;
    request.level = level;
    request.targetScore = defaultTargetScore(level);
    request.levelsDir = levelsDir;
    bool write = false;
    std::filesystem::path dir = levelsDir;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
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
            write = true;
            dir = value();
        } else {
            return usage();
        }
    }
    std::string log;
    const std::optional<Design> design = designLevel(stage, request, &log);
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
    if (!write) {
        std::cout << source << "\n" << script;
        return 0;
    }
    const bool written = writeFile(recordFile(dir, level), source) &&
                         writeFile(scriptFile(dir, level), script) &&
                         (!design->report.fewerStarsScript ||
                          writeWitness(dir, level, *design->report.fewerStarsScript,
                                       *design->report.fewerStarsRoute));
    if (!written) {
        return 1;
    }
    if (dir == levelsDir) {
        writeRegistry(levelsDir);
    }
    std::printf("  wrote %s and %s\n", recordFile(dir, level).c_str(),
                scriptFile(dir, level).c_str());
    return 0;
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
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
    LevelStage stage(KB_ASSETS_DIR);
    if (command == "tally") {
        std::cout << tallyText();
        return 0;
    }
    if (command == "table") {
        const std::string text = levelTable(stage, levelsDir);
        if (argc > 2) {
            std::ofstream(argv[2]) << text;
        } else {
            std::cout << text;
        }
        return 0;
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
    if (command == "design") {
        return designCommand(stage, level, argc, argv);
    }
    return usage();
}

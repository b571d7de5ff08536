#include "Checker.h"

#include "Solver.h"

#include "play/MagnetStarAreas.h"
#include "play/PlayArea.h"

#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace leveltools {

namespace {

constexpr long fairWindow = 15; // frames: a quarter of a second

int countPlacedPieces(const LevelLayout& layout) {
    int count = 3; // the stars
    for (const PlayerPlacement& p : layout.players) {
        count += insidePlayArea(p.position) ? 1 : 0;
    }
    count += static_cast<int>(layout.obstacles.size());
    count += layout.block1 ? 1 : 0;
    count += layout.block2 ? 1 : 0;
    count += layout.gate ? 2 : 0;
    count += layout.key ? 1 : 0;
    count += layout.magnet ? 1 : 0;
    count += layout.blocker ? 1 : 0;
    return count;
}

int countMet(const RunResult& run) {
    int count = 0;
    for (const std::string& name : run.piecesMet) {
        // rfind from position 0 is a test for a prefix, so an opponent matches whatever follows
        // the word, while the goal must match whole.
        const bool hazard = name.rfind("opponent", 0) == 0 || name == "goal";
        count += hazard ? 0 : 1;
    }
    return count;
}

double sampleStartSetUps(LevelStage& stage, int level, const LevelLayout& layout) {
    std::vector<int> indices;
    for (const PlayerPlacement& p : layout.players) {
        if (insidePlayArea(p.position)) {
            indices.push_back(static_cast<int>(&p - layout.players.begin()));
        }
    }
    if (indices.empty()) {
        return 0.0;
    }
    const long all = 1L << (2 * indices.size());
    const long samples = std::min<long>(all, 64);
    std::mt19937 random(static_cast<unsigned>(level));
    int wins = 0;
    for (long s = 0; s < samples; ++s) {
        const long pick = samples == all ? s : static_cast<long>(random() % all);
        LevelLayout variant = layout;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            variant.players[indices[i]].rotation = quarterTurnCycle[(pick >> (2 * i)) & 3];
        }
        const RunResult run = playShotAlone(stage, level, variant);
        wins += run.ending == Ending::Won ? 1 : 0;
    }
    return double(wins) / samples;
}

// The taps a run made are those of the script up to the frame the attempt ended in; the ones
// after it never came.
bool madeTheScriptsTaps(const RunResult& run, const std::vector<Tap>& script) {
    std::size_t made = 0;
    for (const Tap& tap : script) {
        if (tap.frame > run.frames) {
            break;
        }
        if (made == run.taps.size() || run.taps[made].frame != tap.frame ||
            run.taps[made].point.x != tap.point.x || run.taps[made].point.y != tap.point.y) {
            return false;
        }
        ++made;
    }
    return made == run.taps.size();
}

TimedScript withGroupAt(const TimedScript& script, std::size_t index, long first) {
    TimedScript moved = script;
    moved.groups[index].first = first;
    return moved;
}

} // namespace

std::function<bool(const RunResult&, const TurnPlan&)> fairThreeStarWin(const LevelLayout& layout) {
    // The layout is captured by reference, so it must outlive the returned function. The window is
    // measured only for runs that already won with three stars.
    return [&layout](const RunResult& run, const TurnPlan& plan) {
        return run.wonWithThreeStars() && narrowestInFlightWindow(plan, layout, run) >= fairWindow;
    };
}

// Leaves the script's replay and the shot alone, which run whatever the options say.
CheckOptions playOnly() {
    CheckOptions options;
    options.windows = false;
    options.fewerStars = false;
    options.startSetUps = false;
    return options;
}

std::function<bool(const RunResult&, const TurnPlan&)> fewerStarWin() {
    return [](const RunResult& run, const TurnPlan&) {
        return run.ending == Ending::Won && run.stars < 3;
    };
}

std::string fewerStarsScriptName(int level) {
    char name[40];
    // Level 7 gives level007_fewer_stars.txt.
    std::snprintf(name, sizeof name, "level%03d_fewer_stars.txt", level);
    return name;
}

// Gives the way the ball must be moving when it enters, which is opposite to the side the goal
// opens to. The angles are compared exactly, so 270 would not be taken for -90 but fall through to
// Right.
Heading openSideHeading(float goalRotation) {
    if (goalRotation == 90.0f) {
        return Heading::Down;
    }
    if (goalRotation == 180.0f) {
        return Heading::Left;
    }
    if (goalRotation == -90.0f) {
        return Heading::Up;
    }
    return Heading::Right;
}

RunResult playTaps(LevelStage& stage, int level, const LevelLayout& layout,
                   const std::vector<Tap>& taps) {
    RunRequest request;
    request.level = level;
    request.layout = &layout;
    request.taps = taps;
    return stage.run(request);
}

CheckReport checkScript(LevelStage& stage, int level, const LevelLayout& layout,
                        const TimedScript& script, const CheckOptions& options) {
    CheckReport report;
    const std::vector<Tap> taps = script.taps();
    report.run = options.played && madeTheScriptsTaps(*options.played, taps)
                     ? *options.played
                     : playTaps(stage, level, layout, taps);
    report.wonWithThreeStars = report.run.wonWithThreeStars();
    report.tapsBeforeShot = script.tapCount() - script.tapsInFlight();
    report.tapsInFlight = script.tapsInFlight();
    report.turnsInFlight =
        static_cast<int>(std::count_if(script.groups.begin(), script.groups.end(),
                                       [](const TapGroup& g) { return !g.beforeShot; }));
    report.shotAloneWinsThreeStars = playShotAlone(stage, level, layout).wonWithThreeStars();
    for (const Encounter& e : report.run.encounters) {
        report.encounters += e.what == Meeting::Player || e.what == Meeting::Obstacle ||
                                     e.what == Meeting::Block || e.what == Meeting::Gate
                                 ? 1
                                 : 0;
        if (e.what == Meeting::Star && (std::fabs(e.where.x - layout.stars[e.index].x) > 60.0f ||
                                        std::fabs(e.where.y - layout.stars[e.index].y) > 60.0f)) {
            ++report.starsThroughSecondArea;
        }
        if (e.what == Meeting::Goal) {
            report.goalFromOpenSide = e.in == openSideHeading(goalRotationForLevel(level));
        }
    }
    report.placedPieces = countPlacedPieces(layout);
    report.piecesMet = countMet(report.run);
    report.narrowestWindow = std::numeric_limits<long>::max();
    if (options.windows) {
        for (std::size_t i = 0; i < script.groups.size(); ++i) {
            const TapGroup& g = script.groups[i];
            if (g.beforeShot) {
                continue; // they all land before the shot, which waits for them
            }
            WindowCheck c{g, false, false};
            c.earliestWins =
                playTaps(stage, level, layout, withGroupAt(script, i, g.earliest).taps())
                    .wonWithThreeStars();
            c.latestWins = playTaps(stage, level, layout, withGroupAt(script, i, g.latest).taps())
                               .wonWithThreeStars();
            report.narrowestWindow = std::min(report.narrowestWindow, g.window());
            report.windows.push_back(c);
        }
    }
    if (options.windows && !layout.gears.empty()) {
        // With gears the shot is timed too: it and every turn after it may come a little sooner
        // or later.
        const auto shifted = [&](long by) {
            TimedScript moved = script;
            moved.shotFrame += by;
            for (TapGroup& g : moved.groups) {
                g.first += g.beforeShot ? 0 : by;
            }
            return playTaps(stage, level, layout, moved.taps()).wonWithThreeStars();
        };
        report.shotWindowHolds = shifted(-7) && shifted(7);
        report.shotTimed = true;
    }
    if (options.fewerStarsWitness) {
        const RunResult simpler = playTaps(stage, level, layout, *options.fewerStarsWitness);
        if (simpler.ending == Ending::Won && simpler.stars < 3) {
            report.fewerStarsRoute = simpler.stars;
        }
    } else if (options.fewerStars) {
        SolveRequest fewer;
        fewer.level = level;
        fewer.layout = &layout;
        fewer.shotFrames = shotFramesFor(layout);
        if (fewer.shotFrames.empty()) {
            fewer.shotFrames = {script.shotFrame};
        }
        fewer.runLimit = 3000;
        fewer.accept = fewerStarWin();
        const SolveResult found = solve(stage, fewer);
        if (found.solution) {
            report.fewerStarsRoute = found.solution->run.stars;
            report.fewerStarsScript = timeSolution(level, layout, *found.solution);
        }
    }
    if (options.startSetUps) {
        report.startSetUpsWinning = sampleStartSetUps(stage, level, layout);
    }
    return report;
}

// An empty list means no rule was found broken. Windows and shot timing that were not measured
// raise nothing, but from level 13 on a missing simpler route is a fault even when the options
// never asked for one.
std::vector<std::string> CheckReport::faults(int level) const {
    std::vector<std::string> found;
    if (!wonWithThreeStars) {
        found.push_back("the script does not win with three stars");
    }
    if (level >= 2 && shotAloneWinsThreeStars) {
        found.push_back("the shot alone wins with three stars");
    }
    // Level 51 has no players: its ball has one way to go, and its puzzle is the moment alone.
    if (level >= 13 && level != 51 && !fewerStarsRoute) {
        found.push_back("no simpler route reaches the goal with fewer stars");
    }
    for (const WindowCheck& c : windows) {
        // A window of 15 frames passes and one of 14 fails. A wide enough window is still reported
        // if either edge loses, with the words that it does not hold.
        if (c.group.window() < fairWindow || !c.earliestWins || !c.latestWins) {
            found.push_back("the turn of player " + std::to_string(c.group.player) + " at frame " +
                            std::to_string(c.group.first) + " has a window of " +
                            std::to_string(c.group.window()) + " frames" +
                            (c.earliestWins && c.latestWins ? "" : " that does not hold"));
        }
    }
    if (magnetStarAreas(level).starAreas && starsThroughSecondArea == 0) {
        found.push_back("no star is collected through the second area the magnet gives it");
    }
    // shotTimed is set only for levels with gears whose windows were checked, so other levels skip
    // this rule.
    if (shotTimed && !shotWindowHolds) {
        found.push_back("the shot has no quarter second to land in");
    }
    if (!goalFromOpenSide) {
        found.push_back("the ball does not enter the goal from its open side");
    }
    return found;
}

} // namespace leveltools

#include "PuzzleRules.h"

#include "GivenLevels.h"
#include "RecordWriter.h"
#include "Solver.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

namespace leveltools {

namespace {

constexpr long fairWindow = 15;     // frames: a quarter of a second
constexpr long teachingWindow = 30; // the level that teaches the turn in flight gives half a second
constexpr long tapSpacing = 2;
constexpr long framesPerSecond = 60;
constexpr long gearSpinFrames = 60; // a gear turns once a second

long openingFrame(int level) {
    return helpPageForLevel(level) ? 4 : 2;
}

// The same taps with group `index` made before the shot, after the other turns made there. The
// shot waits for them, and what follows it waits as long.
TimedScript withGroupBeforeShot(const TimedScript& script, std::size_t index) {
    TimedScript moved = script;
    long next = openingFrame(script.level);
    for (const TapGroup& g : script.groups) {
        if (g.beforeShot) {
            next = std::max(next, g.first + tapSpacing * g.turns);
        }
    }
    TapGroup& group = moved.groups[index];
    group.beforeShot = true;
    group.first = next;
    const long lastTap = next + tapSpacing * (group.turns - 1);
    const long delay = std::max(0L, lastTap + tapSpacing - script.shotFrame);
    moved.shotFrame += delay;
    for (std::size_t i = 0; i < moved.groups.size(); ++i) {
        if (i != index && !moved.groups[i].beforeShot) {
            moved.groups[i].first += delay;
        }
    }
    return moved;
}

TimedScript withGroupAt(const TimedScript& script, std::size_t index, long first) {
    TimedScript moved = script;
    moved.groups[index].first = first;
    return moved;
}

bool winsThreeStars(LevelStage& stage, int level, const LevelLayout& layout,
                    const TimedScript& script) {
    return playTaps(stage, level, layout, script.taps()).wonWithThreeStars();
}

// The same box grown by `margin` on every side.
engine::Rect grown(const engine::Rect& box, float margin) {
    return {box.minX() - margin, box.minY() - margin, box.size.width + 2 * margin,
            box.size.height + 2 * margin};
}

bool isGear(const std::string& name) {
    return name.rfind("gear", 0) == 0;
}

// The name the play scene's image of a placed gear goes by.
std::string gearName(const GearPlacement& gear) {
    return gear.slot == GearSlot::First ? "gear 1" : "gear 2";
}

// Where each gear's image goes over one whole cycle, grown by half its size: a turning gear's
// teeth reach past its unturned image's box, and the ball bounces off them before the boxes meet.
std::map<std::string, std::vector<engine::Rect>> gearReach(LevelStage& stage, int level,
                                                           const LevelLayout& layout, long cycle) {
    std::map<std::string, std::vector<engine::Rect>> reach;
    RunRequest request;
    request.level = level;
    request.layout = &layout;
    request.taps = std::vector<Tap>{}; // no shot: the gears turn and swing alone
    request.frameLimit = openingFrame(level) + cycle;
    request.onFrame = [&reach](long, const std::vector<PieceImage>& images) {
        for (const PieceImage& image : images) {
            if (isGear(image.name)) {
                const float margin = 0.5f * std::max(image.box.size.width, image.box.size.height);
                reach[image.name].push_back(grown(image.box, margin));
            }
        }
    };
    stage.run(request);
    return reach;
}

// The shot alone, played from `frame`, and the gears whose reach the ball came within.
std::pair<RunResult, std::set<std::string>>
shotAloneNearGears(LevelStage& stage, int level, const LevelLayout& layout, long frame,
                   const std::map<std::string, std::vector<engine::Rect>>& reach) {
    std::set<std::string> near;
    RunRequest request;
    request.level = level;
    request.layout = &layout;
    request.shotFrame = frame;
    request.onFrame = [&](long, const std::vector<PieceImage>& images) {
        for (const PieceImage& image : images) {
            if (image.name != "ball") {
                continue;
            }
            for (const auto& [gear, boxes] : reach) {
                if (std::any_of(boxes.begin(), boxes.end(), [&](const engine::Rect& r) {
                        return r.intersectsRect(image.box);
                    })) {
                    near.insert(gear);
                }
            }
        }
    };
    return {stage.run(request), near};
}

// The cycle of the gears in `near` alone.
long cycleOf(const LevelLayout& layout, const std::set<std::string>& near) {
    LevelLayout only;
    for (const GearPlacement& g : layout.gears) {
        if (near.count(gearName(g)) > 0) {
            only.gears.push_back(g);
        }
    }
    return gearCycleFrames(only);
}

// The shot frames over one cycle of the gears from which the shot alone wins. A ball that never
// comes within a gear's reach flies the same way whatever that gear's phase, so only the cycle of
// the gears the ball comes near is played, and the rest of the whole cycle repeats it. A play
// that comes near another gear adds it, and the smaller cycle is played again.
std::vector<long> shotAloneReachingGoal(LevelStage& stage, int level, const LevelLayout& layout,
                                        long cycle) {
    const long first = openingFrame(level);
    const auto reach = gearReach(stage, level, layout, cycle);
    std::set<std::string> near;
    std::vector<std::optional<long>> flights; // per frame of the smaller cycle, when the ball won
    for (bool settled = false; !settled;) {
        settled = true;
        flights.clear();
        const long played = cycleOf(layout, near);
        for (long frame = first; frame < first + played && settled; ++frame) {
            const auto [run, met] = shotAloneNearGears(stage, level, layout, frame, reach);
            settled = std::includes(near.begin(), near.end(), met.begin(), met.end());
            near.insert(met.begin(), met.end());
            flights.push_back(run.ending == Ending::Won ? std::optional<long>(run.frames - frame)
                                                        : std::nullopt);
        }
    }
    std::vector<long> reaching;
    const long limit = RunRequest{}.frameLimit;
    for (long frame = first; frame < first + cycle; ++frame) {
        const std::optional<long>& flight =
            flights[static_cast<std::size_t>(frame - first) % flights.size()];
        if (flight && frame + *flight <= limit) {
            reaching.push_back(frame);
        }
    }
    return reaching;
}

bool overlapping(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

bool covering(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
           outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
}

// What a player must find on the board at any moment.
bool mustStayInSight(const std::string& name) {
    return name == "goal" || name == "key" || name == "switch" || name.rfind("star", 0) == 0;
}

std::string frameText(long frame) {
    return " (frame " + std::to_string(frame) + ")";
}

} // namespace

int PuzzleReport::neededInFlight() const {
    return static_cast<int>(std::count_if(inFlight.begin(), inFlight.end(),
                                          [](const InFlightTurn& t) { return t.needed; }));
}

std::vector<std::string> PuzzleReport::faults(int level, int firstTurningInFlight) const {
    std::vector<std::string> found;
    if (isGivenLevel(level)) {
        return found; // the given levels are the measure, not measured
    }
    // A level without players (51) is the moment of the shot alone, and has nothing to turn.
    const bool noPlayers = compositionOfLevel(level).players == 0;
    if (level >= 2 && !noPlayers && !shotAloneReachingGoal.empty()) {
        found.push_back("the shot alone reaches the goal from " +
                        std::to_string(shotAloneReachingGoal.size()) + " of " +
                        std::to_string(shotFramesTried) + " shot frames, the first at frame " +
                        std::to_string(shotAloneReachingGoal.front()));
    }
    const int wanted = noPlayers ? 0 : level >= 37 ? 2 : level >= 13 ? 1 : 0;
    if (neededInFlight() < wanted) {
        found.push_back("needs " + std::to_string(neededInFlight()) +
                        (neededInFlight() == 1 ? " turn" : " turns") +
                        " during the flight, of at least " + std::to_string(wanted));
    }
    const long narrowest = level == firstTurningInFlight ? teachingWindow : fairWindow;
    for (const InFlightTurn& t : inFlight) {
        if (t.needed && (t.group.window() < narrowest || !t.windowHolds)) {
            found.push_back("the needed turn of player " + std::to_string(t.group.player) +
                            " at frame " + std::to_string(t.group.first) + " has a window of " +
                            std::to_string(t.group.window()) + " frames" +
                            (t.windowHolds ? "" : " that does not hold") + ", of at least " +
                            std::to_string(narrowest));
        }
    }
    found.insert(found.end(), gearsInSight.begin(), gearsInSight.end());
    return found;
}

std::string puzzleText(const PuzzleReport& report) {
    std::string text = "  shot alone reaches the goal from " +
                       std::to_string(report.shotAloneReachingGoal.size()) + " of " +
                       std::to_string(report.shotFramesTried) + " shot frames\n";
    text += "  turns during the flight needed there: " + std::to_string(report.neededInFlight()) +
            " of " + std::to_string(report.inFlight.size()) + "\n";
    for (const InFlightTurn& t : report.inFlight) {
        text += "    player " + std::to_string(t.group.player) + " at " +
                std::to_string(t.group.first) + ": " +
                (t.needed ? "needed, window " + std::to_string(t.group.window()) + " frames" +
                                (t.windowHolds ? " holding" : " NOT HOLDING")
                          : std::string("could be made before the shot")) +
                "\n";
    }
    text += "  gears hiding pieces: " + std::to_string(report.gearsInSight.size()) + "\n";
    return text;
}

long gearCycleFrames(const LevelLayout& layout) {
    if (layout.gears.empty()) {
        return 1;
    }
    long cycle = gearSpinFrames;
    for (const GearPlacement& g : layout.gears) {
        if (g.swing) {
            // Out, back, out the other way and back: four steps.
            const long swing = std::lround(4.0f * g.swing->stepDuration * framesPerSecond);
            cycle = std::lcm(cycle, std::max(swing, 1L));
        }
    }
    return std::min(cycle, 60L * framesPerSecond);
}

std::vector<std::string> gearsHiding(LevelStage& stage, int level, const LevelLayout& layout) {
    std::vector<std::string> hidden;
    if (layout.gears.empty()) {
        return hidden;
    }
    RunRequest request;
    request.level = level;
    request.layout = &layout;
    request.taps = std::vector<Tap>{};
    if (helpPageForLevel(level)) {
        request.taps->push_back({2, {512.0f, 384.0f}, "The first tap takes the help page away."});
    }
    request.frameLimit = openingFrame(level) + gearCycleFrames(layout);
    std::vector<std::string> coveredOnce;
    request.onFrame = [&](long frame, const std::vector<PieceImage>& images) {
        for (const PieceImage& gear : images) {
            if (!isGear(gear.name)) {
                continue;
            }
            for (const PieceImage& piece : images) {
                if (&piece == &gear) {
                    continue;
                }
                const bool atStart = frame == 1 && overlapping(gear.box, piece.box) &&
                                     (!isGear(piece.name) || gear.name < piece.name);
                if (atStart) {
                    hidden.push_back(gear.name + " overlaps " + piece.name + " at the start");
                }
                const std::string pair = gear.name + " " + piece.name;
                if (mustStayInSight(piece.name) && covering(gear.box, piece.box) &&
                    std::find(coveredOnce.begin(), coveredOnce.end(), pair) == coveredOnce.end()) {
                    coveredOnce.push_back(pair);
                    hidden.push_back(gear.name + " covers the whole " + piece.name +
                                     frameText(frame));
                }
            }
        }
    };
    stage.run(request);
    return hidden;
}

PuzzleReport judgePuzzle(LevelStage& stage, int level, const LevelLayout& layout,
                         const TimedScript& script) {
    PuzzleReport report;
    const long cycle = gearCycleFrames(layout);
    report.shotFramesTried = static_cast<int>(cycle);
    report.shotAloneReachingGoal = shotAloneReachingGoal(stage, level, layout, cycle);
    for (std::size_t i = 0; i < script.groups.size(); ++i) {
        const TapGroup& g = script.groups[i];
        if (g.beforeShot) {
            continue;
        }
        InFlightTurn turn{g, false, false};
        turn.needed = !winsThreeStars(stage, level, layout, withGroupBeforeShot(script, i));
        if (turn.needed) {
            turn.windowHolds =
                winsThreeStars(stage, level, layout, withGroupAt(script, i, g.earliest)) &&
                winsThreeStars(stage, level, layout, withGroupAt(script, i, g.latest));
        }
        report.inFlight.push_back(turn);
    }
    report.gearsInSight = gearsHiding(stage, level, layout);
    return report;
}

int firstLevelTurningInFlight(LevelStage& stage, const std::filesystem::path& levelsDir) {
    for (int level = 1; level <= levelCount; ++level) {
        const LevelLayout* layout = findLevelLayout(level);
        if (layout == nullptr) {
            continue;
        }
        std::string error;
        const std::optional<TimedScript> script =
            readScript(stage, level, *layout, scriptFile(levelsDir, level), &error);
        if (!script || script->tapsInFlight() == 0) {
            continue;
        }
        for (std::size_t i = 0; i < script->groups.size(); ++i) {
            if (!script->groups[i].beforeShot &&
                !winsThreeStars(stage, level, *layout, withGroupBeforeShot(*script, i))) {
                return level;
            }
        }
    }
    return 0;
}

} // namespace leveltools

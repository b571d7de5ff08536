#include "Tally.h"

#include "RecordWriter.h"

#include "play/PlayArea.h"
#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelTables.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

namespace leveltools {

namespace {

// A target is reachable while it is not overshot and the room covers what is left. With 3 present,
// a target of 5 and room for 1, at most 4 can be had, so it reads NOT REACHABLE. Past the target
// the number left turns negative, and no room can mend that.
std::string line(const char* what, int present, int target, int capacity) {
    char text[200];
    const bool reachable = present <= target && present + capacity >= target;
    std::snprintf(text, sizeof text, "  %-40s %4d of %4d, %4d left, room for %4d: %s\n", what,
                  present, target, target - present, capacity,
                  reachable ? "reachable" : "NOT REACHABLE");
    return text;
}

} // namespace

std::string tallyText() {
    std::ostringstream out;
    int designed = 0;
    std::map<float, int> rotations;
    int turnedOpponents = 0, opponentRoom = 0, playerRoom = 0;
    int gears = 0, swinging = 0, ySwings = 0, xSwings = 0, gearRoom = 0;
    std::map<float, int> distances, durations, heights;
    int gateLevels = 0, starOnGate = 0, gateRoom = 0;
    int opposedPairs = 0, twoGearLevels = 0, twoGearRoom = 0;
    for (int level = 1; level <= levelCount; ++level) {
        const LevelLayout* layout = findLevelLayout(level);
        const Composition c = compositionOfLevel(level);
        if (layout == nullptr) {
            opponentRoom += c.opponents;
            playerRoom += c.players;
            gearRoom += c.gears;
            gateRoom += familyPlacedIn(PieceFamily::Gate, level) ? 1 : 0;
            twoGearRoom += c.gears == 2 ? 1 : 0;
            continue;
        }
        ++designed;
        for (const PlayerPlacement& p : layout->players) {
            if (insidePlayArea(p.position)) {
                ++rotations[p.rotation];
            }
        }
        for (const OpponentPlacement& o : layout->opponents) {
            turnedOpponents += o.rotation && *o.rotation == turnedOpponentRotation ? 1 : 0;
        }
        for (const GearPlacement& g : layout->gears) {
            ++gears;
            if (!g.swing) {
                continue;
            }
            ++swinging;
            (g.swing->axis == SwingAxis::Y ? ySwings : xSwings)++;
            ++distances[std::fabs(g.swing->distance)];
            ++durations[g.swing->stepDuration];
            if (g.swing->axis == SwingAxis::Y) {
                ++heights[g.position.y];
            }
        }
        if (layout->gears.size() == 2) {
            ++twoGearLevels;
            opposedPairs += gearPairingOfLevel(level) == GearPairing::Opposed ? 1 : 0;
        }
        if (layout->gate) {
            ++gateLevels;
            for (const engine::Vec2& s : layout->stars) {
                if (s.x == layout->gate->gate.x && s.y == layout->gate->gate.y) {
                    ++starOnGate;
                    break;
                }
            }
        }
    }
    out << "records present: " << designed << " of " << levelCount << "\n";
    out << "player rotations inside the play area (225 > 135 > 315 at the end, 405 twice):\n";
    for (const auto& [rotation, count] : rotations) {
        char text[80];
        std::snprintf(text, sizeof text, "  %g: %d\n", rotation, count);
        out << text;
    }
    const bool order =
        rotations[225.0f] > rotations[135.0f] && rotations[135.0f] > rotations[315.0f];
    out << "  order 225 > 135 > 315 holds now: " << (order ? "yes" : "no") << "\n";
    int pastFullTurnRoom = 0;
    for (const PlayerRef& ref : playersPastFullTurn) {
        pastFullTurnRoom += findLevelLayout(ref.level) == nullptr ? 1 : 0;
    }
    out << line("players at 405", rotations[405.0f], 2, pastFullTurnRoom);
    bool orderReachable = false;
    for (int b = 0; b <= playerRoom && !orderReachable; ++b) {
        const int a = playerRoom - b;
        orderReachable = rotations[225.0f] + a > rotations[135.0f] + b &&
                         rotations[135.0f] + b > rotations[315.0f];
    }
    out << "  order 225 > 135 > 315 with the " << playerRoom
        << " players still to place: " << (orderReachable ? "reachable" : "NOT REACHABLE") << "\n";
    out << "opponents:\n"
        << line("turned by 90", turnedOpponents, turnedOpponentCount, opponentRoom);
    out << "gears:\n";
    out << line("gears", gears, gearCount, gearRoom);
    out << line("swinging gears", swinging, swingingGearCount, gearRoom);
    out << line("swings along y", ySwings, ySwingCount, gearRoom);
    out << line("swings along x", xSwings, xSwingCount, gearRoom);
    for (const CountedValue& v : swingDistanceCounts) {
        const std::string what = "|d| " + std::to_string(static_cast<int>(v.value));
        out << line(what.c_str(), distances[v.value], v.count, gearRoom);
    }
    for (const CountedValue& v : stepDurationCounts) {
        char what[40];
        std::snprintf(what, sizeof what, "step %g s", v.value);
        out << line(what, durations[v.value], v.count, gearRoom);
    }
    for (const CountedValue& v : ySwingStartHeightCounts) {
        const std::string what = "y swing starting at " + std::to_string(static_cast<int>(v.value));
        out << line(what.c_str(), heights[v.value], v.count, gearRoom);
    }
    out << line("two-gear levels", twoGearLevels, twoGearLevelCount, twoGearRoom);
    out << line("two-gear levels moving against each other", opposedPairs, opposedGearPairCount,
                twoGearRoom);
    out << "gate:\n";
    out << line("gate levels", gateLevels, familyLevels(PieceFamily::Gate).levelCount, gateRoom);
    out << line("gate levels with a star on the gate", starOnGate, gateLevelsWithStarOnGate,
                gateRoom);
    return out.str();
}

double defaultTargetScore(int level) {
    // Gentle on the first page, then a steady climb to the last.
    if (level <= 7) {
        // Level 1 aims at 2.6 and level 7 at 6.2.
        return 2.0 + 0.6 * level;
    }
    // Level 20 aims at 7.6, which is 5.0 + 2.6.
    return 5.0 + 0.13 * level;
}

std::string describeDesign(int level, const Design& design) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "%d taps, %d of them during the flight, and %d encounters on the three-star "
                  "route.",
                  design.difficulty.taps, design.script.tapsInFlight(),
                  design.difficulty.encounters);
    (void)level;
    return text;
}

std::vector<StoredPlay> playStoredScripts(LevelStage& stage, const std::filesystem::path& levelsDir,
                                          bool sampleStartSetUps) {
    std::vector<StoredPlay> plays;
    for (int level = 1; level <= levelCount; ++level) {
        if (std::optional<StoredPlay> play =
                playStoredScript(stage, levelsDir, level, sampleStartSetUps)) {
            plays.push_back(std::move(*play));
        }
    }
    return plays;
}

std::optional<StoredPlay> playStoredScript(LevelStage& stage,
                                           const std::filesystem::path& levelsDir, int level,
                                           bool sampleStartSetUps,
                                           const std::optional<RunResult>& played) {
    const LevelLayout* layout = findLevelLayout(level);
    const std::filesystem::path file = scriptFile(levelsDir, level);
    if (layout == nullptr || !std::filesystem::exists(file)) {
        return std::nullopt;
    }
    std::string error;
    const std::optional<TimedScript> script =
        readScript(stage, level, *layout, file, &error, played);
    if (!script) {
        return std::nullopt;
    }
    CheckOptions options = playOnly();
    options.startSetUps = sampleStartSetUps;
    options.played = played;
    CheckReport report = checkScript(stage, level, *layout, *script, options);
    const Difficulty difficulty = difficultyOf(report, *script);
    return StoredPlay{level, std::move(report), difficulty};
}

std::vector<PageMean> pageMeans(const std::vector<StoredPlay>& plays) {
    const int pages = levelPageCount;
    std::vector<double> sums(static_cast<std::size_t>(pages), 0.0);
    std::vector<int> counts(static_cast<std::size_t>(pages), 0);
    for (const StoredPlay& play : plays) {
        const auto page = static_cast<std::size_t>((play.level - 1) / levelsPerPage);
        sums[page] += play.difficulty.score();
        ++counts[page];
    }
    std::vector<PageMean> means;
    for (int page = 0; page < pages; ++page) {
        const auto p = static_cast<std::size_t>(page);
        if (counts[p] > 0) {
            means.push_back({page + 1, page * levelsPerPage + 1,
                             std::min((page + 1) * levelsPerPage, levelCount), counts[p],
                             sums[p] / counts[p]});
        }
    }
    return means;
}

std::string levelTable(LevelStage& stage, const std::filesystem::path& levelsDir) {
    return levelTableText(playStoredScripts(stage, levelsDir, true));
}

std::string levelTableText(const std::vector<StoredPlay>& plays) {
    std::ostringstream out;
    out << "# How the levels play\n\n"
           "Made by `kb_levels table docs/levels.md` from each level's record and its stored "
           "three-star script\n(`Classes/play/levels/levelNNN_three_stars.txt`): the taps of that "
           "script, the turns it makes\nduring the flight, the encounters on its route (players, "
           "obstacles, blocks and the gate that\nturn or send back the ball), the placed pieces "
           "it meets, and the share of the players' start\nset-ups from which the shot alone "
           "reaches the goal. The difficulty is taps + 2 x turns in flight\n+ encounters / 3; "
           "its mean rises from page to page of the level selection.\n\n"
           "| level | taps | turns in flight | encounters | pieces met | start set-ups reaching "
           "the goal | difficulty |\n|---|---|---|---|---|---|---|\n";
    for (const StoredPlay& play : plays) {
        const Difficulty& d = play.difficulty;
        char row[200];
        std::snprintf(row, sizeof row, "| %d | %d | %d | %d | %d of %d | %.2f | %.2f |\n",
                      play.level, d.taps, d.turnsInFlight, d.encounters, play.report.piecesMet,
                      play.report.placedPieces, play.report.startSetUpsWinning, d.score());
        out << row;
    }
    out << "\n## Means by page\n\n| page | levels | mean difficulty |\n|---|---|---|\n";
    for (const PageMean& mean : pageMeans(plays)) {
        char row[120];
        std::snprintf(row, sizeof row, "| %d | %d-%d | %.2f |\n", mean.page, mean.firstLevel,
                      mean.lastLevel, mean.difficulty);
        out << row;
    }
    return out.str();
}

std::vector<StoredPlay> readLevelTable(const std::string& text) {
    std::vector<StoredPlay> plays;
    std::istringstream lines(text);
    std::string row;
    while (std::getline(lines, row)) {
        StoredPlay play;
        Difficulty& d = play.difficulty;
        CheckReport& r = play.report;
        double difficulty = 0.0;
        char end = 0;
        const int read =
            std::sscanf(row.c_str(), "| %d | %d | %d | %d | %d of %d | %lf | %lf %c", &play.level,
                        &d.taps, &d.turnsInFlight, &d.encounters, &r.piecesMet, &r.placedPieces,
                        &r.startSetUpsWinning, &difficulty, &end);
        if (read == 9 && end == '|') {
            r.turnsInFlight = d.turnsInFlight;
            r.encounters = d.encounters;
            plays.push_back(play);
        }
    }
    return plays;
}

} // namespace leveltools

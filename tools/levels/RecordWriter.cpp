#include "RecordWriter.h"

#include "Checker.h"

#include "platform/headless/HeadlessScript.h"
#include "play/PlayArea.h"
#include "play/levels/LevelTables.h"
#include "stage/LevelFiles.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace leveltools {

namespace {

// %g keeps six significant digits and drops trailing zeros: 512.0 is written as 512 and 387.5 as
// 387.5.
std::string num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string vec(engine::Vec2 p) {
    return "{" + num(p.x) + ", " + num(p.y) + "}";
}

std::string levelName(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "level%03d", level);
    return text;
}

// A file that cannot be opened gives an empty string, not an error, so readTaps checks for the
// file first.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::filesystem::path recordFile(const std::filesystem::path& levelsDir, int level) {
    return support::levelRecordFile(levelsDir, level);
}

std::filesystem::path scriptFile(const std::filesystem::path& levelsDir, int level) {
    return support::threeStarScriptFile(levelsDir, level);
}

std::string recordSource(int level, const LevelLayout& layout, const std::string& description) {
    std::ostringstream out;
    out << "#include \"play/levels/LevelRecords.h\"\n\nusing engine::Vec2;\n\n";
    out << "// " << description << "\n";
    out << "constinit const LevelLayout " << levelName(level) << " = {\n";
    out << "    .ball = " << vec(layout.ball) << ",\n";
    out << "    .goal = " << vec(layout.goal) << ",\n";
    if (layout.goalScale) {
        out << "    .goalScale = " << num(*layout.goalScale) << "f,\n";
    }
    if (layout.goalLockScale) {
        out << "    .goalLockScale = " << num(*layout.goalLockScale) << "f,\n";
    }
    out << "    .stars = {Vec2" << vec(layout.stars[0]) << ", Vec2" << vec(layout.stars[1])
        << ", Vec2" << vec(layout.stars[2]) << "},\n";
    if (!layout.players.empty()) {
        out << "    .players =\n        {\n";
        for (const PlayerPlacement& p : layout.players) {
            out << "            {" << p.index << ", " << vec(p.position) << ", " << num(p.rotation)
                << "}," << (isParkedPlayerPlace(p.position) ? " // parked" : "") << "\n";
        }
        out << "        },\n";
    }
    if (!layout.obstacles.empty()) {
        out << "    .obstacles =\n        {\n";
        for (const ObstaclePlacement& o : layout.obstacles) {
            out << "            {" << o.index << ", " << vec(o.position);
            if (o.scale) {
                out << ", " << num(*o.scale) << "f";
            }
            out << "},\n";
        }
        out << "        },\n";
    }
    if (!layout.opponents.empty()) {
        out << "    .opponents =\n        {\n";
        for (const OpponentPlacement& o : layout.opponents) {
            out << "            {.index = " << o.index << ", .position = " << vec(o.position);
            if (o.rotation) {
                out << ", .rotation = " << num(*o.rotation);
            }
            if (o.scale) {
                out << ", .scale = " << num(*o.scale) << "f";
            }
            if (o.shadowScale) {
                out << ", .shadowScale = " << num(*o.shadowScale) << "f";
            }
            out << "},\n";
        }
        out << "        },\n";
    }
    if (layout.block1) {
        out << "    .block1 = Vec2" << vec(*layout.block1) << ",\n";
    }
    if (layout.block2) {
        out << "    .block2 = Block2Placement{.position = " << vec(layout.block2->position);
        if (layout.block2->rotation) {
            out << ", .rotation = " << num(*layout.block2->rotation);
        }
        out << "},\n";
    }
    if (layout.gate) {
        out << "    .gate = GatePlacement{.gate = " << vec(layout.gate->gate)
            << ", .toggleSwitch = " << vec(layout.gate->toggleSwitch) << "},\n";
    }
    if (layout.key) {
        out << "    .key = Vec2" << vec(*layout.key) << ",\n";
    }
    if (layout.magnet) {
        out << "    .magnet = Vec2" << vec(*layout.magnet) << ",\n";
    }
    if (layout.blocker) {
        out << "    .blocker = Vec2" << vec(*layout.blocker) << ",\n";
    }
    if (!layout.gears.empty()) {
        out << "    .gears =\n        {\n";
        for (const GearPlacement& g : layout.gears) {
            out << "            {GearSlot::" << (g.slot == GearSlot::First ? "First" : "Second")
                << ", " << vec(g.position);
            if (g.swing) {
                out << ", GearSwing{SwingAxis::" << (g.swing->axis == SwingAxis::X ? "X" : "Y")
                    << ", " << num(g.swing->distance) << ", " << num(g.swing->stepDuration) << "}";
            }
            out << "},\n";
        }
        out << "        },\n";
    }
    out << "};\n";
    return out.str();
}

// Both files are overwritten from one scan of the directory, so a deleted record also disappears
// from the list. They share the same set of levels because the table takes the address of names
// the header declares.
void writeRegistry(const std::filesystem::path& levelsDir) {
    // A set puts the levels in ascending order, whatever order the directory is read in.
    std::set<int> levels;
    const std::regex name("Level([0-9]{3})\\.cpp");
    for (const auto& entry : std::filesystem::directory_iterator(levelsDir)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        // The whole name has to match, so LevelLayouts.cpp, written to the same directory, is not
        // taken for a record.
        if (std::regex_match(file, m, name)) {
            levels.insert(std::stoi(m[1].str()));
        }
    }
    std::ofstream header(levelsDir / "LevelRecords.h");
    header << "#pragma once\n\n#include \"play/levels/LevelLayout.h\"\n\n"
              "// One record per level, each defined in its own LevelNNN.cpp. A level without a "
              "record here is\n// not designed yet.\n";
    for (int level : levels) {
        header << "extern const LevelLayout " << levelName(level) << ";\n";
    }
    std::ofstream table(levelsDir / "LevelLayouts.cpp");
    table << "#include \"play/levels/LevelLayout.h\"\n#include \"play/levels/LevelRecords.h\"\n\n"
             "#include <array>\n\nnamespace {\n\n"
             "using LayoutTable = std::array<const LevelLayout*, levelCount>;\n\n"
             "constexpr LayoutTable makeLevelLayouts() {\n    LayoutTable table{};\n";
    // Level n goes to place n - 1. Places without a record stay null from table{}, and
    // findLevelLayout returns that null. A level above levelCount would index past the array,
    // which a constexpr table refuses to compile.
    for (int level : levels) {
        table << "    table[" << level << " - 1] = &" << levelName(level) << ";\n";
    }
    table << "    return table;\n}\n\nconstexpr LayoutTable levelLayouts = makeLevelLayouts();\n\n"
             "} // namespace\n\nconst LevelLayout* findLevelLayout(int level) {\n"
             "    if (level < 1 || level > levelCount) {\n        return nullptr;\n    }\n"
             "    return levelLayouts[level - 1];\n}\n";
}

// On failure the reason goes to *error, so the pointer must not be null. A script without taps is
// no failure and gives an empty list.
std::optional<std::vector<Tap>> readTaps(const std::filesystem::path& file, std::string* error) {
    if (!std::filesystem::is_regular_file(file)) {
        *error = "no such file";
        return std::nullopt;
    }
    const platform::ParsedScript parsed = platform::parseScript(readAll(file));
    if (!parsed.error.empty()) {
        *error = parsed.error;
        return std::nullopt;
    }
    std::vector<Tap> taps;
    long previous = 0;
    for (const platform::ScriptCommand& c : parsed.commands) {
        if (c.kind != platform::ScriptCommand::Kind::Tap) {
            continue;
        }
        // A relative command counts from the tap before it, or from 0 for the first: a tap at
        // frame 10 followed by one 5 frames later gives 15.
        const long frame =
            c.when == platform::ScriptCommand::When::AtFrame ? c.frame : previous + c.frame;
        previous = frame;
        taps.push_back({frame, c.point, ""});
    }
    return taps;
}

std::optional<TimedScript> readScript(LevelStage& stage, int level, const LevelLayout& layout,
                                      const std::filesystem::path& file, std::string* error,
                                      const std::optional<RunResult>& played) {
    const std::optional<std::vector<Tap>> read = readTaps(file, error);
    if (!read) {
        return std::nullopt;
    }
    return played ? scriptOfRun(level, layout, *read, *played, error)
                  : scriptOfTaps(stage, level, layout, *read, error);
}

std::optional<TimedScript> scriptOfTaps(LevelStage& stage, int level, const LevelLayout& layout,
                                        const std::vector<Tap>& taps, std::string* error) {
    return scriptOfRun(level, layout, taps, playTaps(stage, level, layout, taps), error);
}

std::optional<TimedScript> scriptOfRun(int level, const LevelLayout& layout,
                                       const std::vector<Tap>& taps, const RunResult& run,
                                       std::string* error) {
    TimedScript script;
    script.level = level;
    script.helpTap = helpPageForLevel(level).has_value();
    const engine::Vec2 ballPoint = screenPointOf(layout.ball);
    std::map<int, float> rotation;
    for (const PlayerPlacement& p : layout.players) {
        rotation[p.index] = p.rotation;
    }
    std::map<int, int> visitsSoFar; // by player, visits before the frame being read
    std::size_t t = script.helpTap ? 1 : 0;
    while (t < taps.size()) {
        const Tap& tap = taps[t];
        if (std::fabs(tap.point.x - ballPoint.x) < 0.5f &&
            std::fabs(tap.point.y - ballPoint.y) < 0.5f && script.shotFrame == 0) {
            script.shotFrame = tap.frame;
            script.shotPoint = tap.point;
            ++t;
            continue;
        }
        int player = -1;
        for (const PlayerPlacement& p : layout.players) {
            const engine::Vec2 s = screenPointOf(p.position);
            if (std::fabs(s.x - tap.point.x) < 0.5f && std::fabs(s.y - tap.point.y) < 0.5f) {
                player = p.index;
            }
        }
        if (player < 0) {
            if (error != nullptr) {
                *error = "a tap at frame " + std::to_string(tap.frame) + " meets no player";
            }
            return std::nullopt;
        }
        TapGroup g;
        g.player = player;
        g.first = tap.frame;
        g.point = tap.point;
        for (const PlayerPlacement& p : layout.players) {
            g.where = p.index == player ? p.position : g.where;
        }
        g.turns = 1;
        while (t + g.turns < taps.size() && taps[t + g.turns].point.x == tap.point.x &&
               taps[t + g.turns].point.y == tap.point.y &&
               taps[t + g.turns].frame == tap.frame + 2 * g.turns) {
            ++g.turns;
        }
        g.beforeShot = script.shotFrame == 0 || tap.frame < script.shotFrame;
        // The visit these taps prepare: the player's first meeting with the ball after them.
        const long last = tap.frame + 2 * (g.turns - 1);
        const Encounter* before = nullptr;
        const Encounter* next = nullptr;
        for (const Encounter& e : run.encounters) {
            if (e.what != Meeting::Player || e.index != player) {
                continue;
            }
            if (e.frame < tap.frame) {
                before = &e;
            } else if (e.frame >= last && next == nullptr) {
                next = &e;
            }
        }
        g.from = rotation[player];
        float to = g.from;
        for (int k = 0; k < g.turns; ++k) {
            to = nextQuarterTurn(to);
        }
        g.to = to;
        rotation[player] = to;
        g.visit = next != nullptr ? next->visit : 0;
        if (next != nullptr) {
            g.in = next->in;
            g.out = next->out;
        }
        g.earliest = g.beforeShot ? (script.helpTap ? 4 : 2) : (before ? before->frame + 1 : 2);
        g.latest = next != nullptr ? next->frame - 2 * (g.turns - 1) : g.first;
        script.groups.push_back(g);
        t += g.turns;
    }
    return script;
}

} // namespace leveltools

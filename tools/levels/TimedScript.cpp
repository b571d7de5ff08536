/*
 * Gives the turns of a solved plan their frames and writes them out as a script of taps.
 * timeSolution reads from the solution's own run when the ball met each player, and from that sets
 * a window and a first frame for each group of turns. TimedScript::taps() spreads the groups into
 * single taps in frame order, and scriptText prints those. narrowestInFlightWindow measures the
 * same windows straight from a plan and its run.
 */
#include "TimedScript.h"

#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace leveltools {

namespace {

// Frames between two taps of one group. The windows and taps() both count on it, so the last tap
// lands where the window allowed for it.
constexpr long tapSpacing = 2;

// The frame of each (player, visit) in a won run.
std::map<std::pair<int, int>, const Encounter*> visitsOf(const RunResult& run) {
    // The map points into run.encounters, so the run must outlive it unchanged.
    std::map<std::pair<int, int>, const Encounter*> visits;
    for (const Encounter& e : run.encounters) {
        if (e.what == Meeting::Player && e.index >= 0) {
            visits[{e.index, e.visit}] = &e;
        }
    }
    return visits;
}

float startRotation(const LevelLayout& layout, int player) {
    for (const PlayerPlacement& p : layout.players) {
        if (p.index == player) {
            return p.rotation;
        }
    }
    // A player not in the layout reads as unturned, not as an error.
    return 0.0f;
}

engine::Vec2 playerPosition(const LevelLayout& layout, int player) {
    for (const PlayerPlacement& p : layout.players) {
        if (p.index == player) {
            return p.position;
        }
    }
    return {};
}

// %g drops trailing zeros, so 405.0 is written as 405 and 512.5 stays 512.5.
std::string fmt(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The text also tells groups apart in scriptText, so taps of one group must get the same words.
std::string describe(const TapGroup& g) {
    std::string text = g.beforeShot ? "The player at (" : "In flight, the player at (";
    text += fmt(g.where.x) + ", " + fmt(g.where.y) + ") of the layer, " + fmt(g.from) + " -> " +
            fmt(g.to) + ": the ball moving " + headingName(g.in);
    if (g.out == Heading::None) {
        return text + " meets it.";
    }
    const bool back = (g.in == Heading::Up && g.out == Heading::Down) ||
                      (g.in == Heading::Down && g.out == Heading::Up) ||
                      (g.in == Heading::Left && g.out == Heading::Right) ||
                      (g.in == Heading::Right && g.out == Heading::Left);
    return text + (back ? " into it is sent back."
                        : " into it goes " + std::string(headingName(g.out)) + ".");
}

} // namespace

std::vector<Tap> TimedScript::taps() const {
    std::vector<Tap> all;
    if (helpTap) {
        // Frame 2 lies before the 4 at which timeSolution starts the turns when there is a help
        // page, so no turn is spent on closing it.
        all.push_back({2, {512.0f, 384.0f}, "The first tap takes the help page away."});
    }
    for (const TapGroup& g : groups) {
        for (int t = 0; t < g.turns; ++t) {
            all.push_back({g.first + tapSpacing * t, g.point, describe(g)});
        }
    }
    all.push_back({shotFrame, shotPoint, "The shot."});
    // The sort is stable and the shot was added last, so a turn made in the same frame still comes
    // before it.
    std::stable_sort(all.begin(), all.end(),
                     [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
    return all;
}

// Counts turns only: the help tap and the shot are in taps() but not here.
int TimedScript::tapCount() const {
    int count = 0;
    for (const TapGroup& g : groups) {
        count += g.turns;
    }
    return count;
}

int TimedScript::tapsInFlight() const {
    int count = 0;
    for (const TapGroup& g : groups) {
        count += g.beforeShot ? 0 : g.turns;
    }
    return count;
}

// A plan entry for a later visit needs the entry for the visit before it, and a turn there needs
// that earlier visit in the run as well; at() throws when either is absent.
TimedScript timeSolution(int level, const LevelLayout& layout, const Solution& solution) {
    TimedScript script;
    script.level = level;
    script.helpTap = helpPageForLevel(level).has_value();
    const long opening = script.helpTap ? 4 : 2;
    const auto visits = visitsOf(solution.run);
    long next = opening;
    for (const auto& [key, rotation] : solution.plan) {
        const auto [player, visit] = key;
        const float from =
            visit == 0 ? startRotation(layout, player) : solution.plan.at({player, visit - 1});
        const int turns = quarterTurnsBetween(from, rotation);
        // Zero means the player already stands right, and a negative count means the rotation
        // cannot be reached by turning.
        if (turns <= 0) {
            continue;
        }
        TapGroup g;
        g.player = player;
        g.visit = visit;
        g.turns = turns;
        g.from = from;
        g.to = rotation;
        g.where = playerPosition(layout, player);
        g.point = screenPointOf(g.where);
        const auto met = visits.find(key);
        // Half the largest value stands for no meeting, which leaves headroom for adding the
        // earliest frame below without overflow.
        const long arrival =
            met != visits.end() ? met->second->frame : std::numeric_limits<long>::max() / 2;
        if (met != visits.end()) {
            g.in = met->second->in;
            g.out = met->second->out;
        }
        // The last tap of the group may fall in the frame of the meeting at the latest, so the
        // first must come earlier by the spacing of the others.
        g.latest = arrival - tapSpacing * (turns - 1);
        if (visit == 0) {
            g.beforeShot = true;
            g.earliest = opening;
            g.first = next;
            // Turns before the shot queue up one after another: from frame 4, a group of two taps
            // at 4 and 6 and the next group starts at 8.
            next += tapSpacing * turns;
        } else {
            g.earliest = visits.at({player, visit - 1})->frame + 1;
            // The middle of the window leaves slack on both sides. With the last visit at 100, the
            // next at 160 and three turns, the window is 101 to 156 and the taps fall at 128, 130
            // and 132.
            g.first = (g.earliest + g.latest) / 2;
        }
        script.groups.push_back(g);
    }
    script.shotFrame = solution.run.shotFrame;
    script.shotPoint = screenPointOf(layout.ball);
    return script;
}

long narrowestInFlightWindow(const TurnPlan& plan, const LevelLayout& layout,
                             const RunResult& run) {
    const auto visits = visitsOf(run);
    // This value comes back unchanged when the plan has no turns in flight, so a test for a
    // minimum width passes.
    long narrowest = std::numeric_limits<long>::max();
    for (const auto& [key, rotation] : plan) {
        const auto [player, visit] = key;
        if (visit == 0) {
            continue;
        }
        const float from = plan.at({player, visit - 1});
        const int turns = quarterTurnsBetween(from, rotation);
        if (turns <= 0) {
            continue;
        }
        const auto before = visits.find({player, visit - 1});
        const auto at = visits.find(key);
        if (before == visits.end() || at == visits.end()) {
            // A turn whose visits the run did not both reach has no window to measure, and counts
            // as none.
            return 0;
        }
        // The number of frames in which the first tap may fall: visits at 100 and 160 with three
        // turns give 160 - 4 - 100 = 56. It can be zero or less when the visits are too close for
        // the turns.
        const long window = at->second->frame - tapSpacing * (turns - 1) - before->second->frame;
        narrowest = std::min(narrowest, window);
    }
    (void)layout;
    return narrowest;
}

std::string scriptText(const TimedScript& script, const std::string& headline) {
    char head[200];
    std::snprintf(head, sizeof head, "# Level %d won with all three stars.", script.level);
    // A headline replaces the whole opening, so it has to bring its own leading "# ".
    std::string text = headline.empty() ? std::string(head) : headline;
    text += " Frames count from the level's first; points are on\n# the screen, where the "
            "squeezed play layer shows its pieces.\n#\n";
    std::string lastComment;
    for (const Tap& tap : script.taps()) {
        // The comment is written once for a run of taps that share it; if taps of two groups
        // interleave, it is written again at each change.
        if (tap.comment != lastComment) {
            text += "# " + tap.comment + "\n";
            lastComment = tap.comment;
        }
        text +=
            std::to_string(tap.frame) + " tap " + fmt(tap.point.x) + " " + fmt(tap.point.y) + "\n";
    }
    text += "await GameOver\n";
    return text;
}

} // namespace leveltools

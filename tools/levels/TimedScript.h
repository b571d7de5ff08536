#pragma once

#include "LevelRun.h"
#include "Solver.h"

#include <string>
#include <vector>

// A solution made into the taps a person would make: the turns before the shot one after
// another, the shot, and each turn during the flight in the middle of the time it may land in.
namespace leveltools {

// The taps that give one player the rotation it needs for one of its visits.
struct TapGroup {
    int player = 0;
    int visit = 0;
    int turns = 0;
    float from = 0.0f;
    float to = 0.0f;
    Heading in = Heading::None; // how the ball meets the player on that visit
    Heading out = Heading::None;
    bool beforeShot = false;
    long first = 0;    // the frame of its first tap; the others follow every second frame
    long earliest = 0; // the range its first tap may land in and the level is still won
    long latest = 0;
    engine::Vec2 point{}; // on the screen
    engine::Vec2 where{}; // the player in the layer

    long window() const { return latest - earliest + 1; }
};

struct TimedScript {
    int level = 0;
    bool helpTap = false; // frame 2 takes the help page away
    std::vector<TapGroup> groups;
    long shotFrame = 0;
    engine::Vec2 shotPoint{};

    // Every tap after the help page's, in frame order.
    std::vector<Tap> taps() const;
    int tapCount() const;
    int tapsInFlight() const;
};

// The player visits of a won run, from which the windows come.
TimedScript timeSolution(int level, const LevelLayout& layout, const Solution& solution);

// The script file: a comment per group, absolute frames, and the wait for the win screen.
// The headline says what the script wins; the default is the three-star one.
std::string scriptText(const TimedScript& script, const std::string& headline = {});

// The narrowest window of the turns made during the flight, in frames; a large number when
// there is none. Read from a won run's visits without playing anything.
long narrowestInFlightWindow(const TurnPlan& plan, const LevelLayout& layout, const RunResult& run);

} // namespace leveltools

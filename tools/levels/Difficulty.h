#pragma once

#include "Checker.h"
#include "TimedScript.h"

// How hard a level plays, on the project's one scale: taps, turns during the flight and the
// encounters on the route of its three-star script.
namespace leveltools {

struct Difficulty {
    int taps = 0;
    int turnsInFlight = 0;
    int encounters = 0;
    double score() const { return taps + 2.0 * turnsInFlight + encounters / 3.0; }
};

Difficulty difficultyOf(const CheckReport& report, const TimedScript& script);

} // namespace leveltools

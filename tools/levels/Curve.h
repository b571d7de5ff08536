#pragma once

#include "Tally.h"

#include <string>
#include <vector>

// The curve the whole game plays along: fitted through the given levels, d = a + b ln L for the
// difficulty and e = a + b ln L for the encounters on the route, and the goals the designed
// levels keep around it. A player should meet no given level as a cliff among easier neighbours.
namespace leveltools {

// a + b ln L, fitted by least squares.
struct LogCurve {
    double a = 0.0;
    double b = 0.0;

    double at(int level) const;
    // The curve's mean over the levels first to last.
    double meanOver(int first, int last) const;
};

// Fits a + b ln L through the points (level, value); two levels at least.
LogCurve fitLogCurve(const std::vector<std::pair<int, double>>& points);

struct CurveGoal {
    std::string what; // the goal and where it applies
    double measured = 0.0;
    double lowest = 0.0; // the range the measure must keep
    double highest = 0.0;

    bool holds() const { return measured >= lowest && measured <= highest; }
};

struct CurveReport {
    LogCurve difficulty;
    LogCurve encounters;
    std::vector<CurveGoal> goals;

    std::vector<std::string> faults() const;
};

// The curves through the given levels among `plays` and every goal measured on the designed ones.
CurveReport judgeCurve(const std::vector<StoredPlay>& plays);

// The fits and a line per goal, as `kb_levels curve` prints them.
std::string curveText(const CurveReport& report);

} // namespace leveltools

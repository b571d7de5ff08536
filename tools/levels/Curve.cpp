#include "Curve.h"

#include "GivenLevels.h"

#include "play/levels/LevelLayout.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace leveltools {

namespace {

constexpr int firstRisingPage = 3; // page 2 still eases in; from page 3 the curve holds
constexpr int firstComparedGiven = 41;
constexpr int neighbourhood = 5; // levels either side of a given one
constexpr int firstFullBoardLevel = 13;
constexpr double unbounded = std::numeric_limits<double>::infinity();

int firstLevelOf(int page) {
    return (page - 1) * levelsPerPage + 1;
}

int lastLevelOf(int page) {
    return std::min(page * levelsPerPage, levelCount);
}

using Measure = std::function<double(const StoredPlay&)>;

double scoreOf(const StoredPlay& play) {
    return play.difficulty.score();
}

double encounterCountOf(const StoredPlay& play) {
    return play.difficulty.encounters;
}

// The mean of `measure` over the designed levels first to last; NaN when none is played.
double designedMean(const std::vector<StoredPlay>& plays, int first, int last,
                    const Measure& measure) {
    double sum = 0.0;
    int count = 0;
    for (const StoredPlay& play : plays) {
        if (play.level >= first && play.level <= last && !isGivenLevel(play.level)) {
            sum += measure(play);
            ++count;
        }
    }
    return count == 0 ? std::numeric_limits<double>::quiet_NaN() : sum / count;
}

LogCurve fitThroughGiven(const std::vector<StoredPlay>& plays, const Measure& measure) {
    std::vector<std::pair<int, double>> points;
    for (const StoredPlay& play : plays) {
        if (isGivenLevel(play.level)) {
            points.push_back({play.level, measure(play)});
        }
    }
    return fitLogCurve(points);
}

std::string pageName(int page) {
    return "page " + std::to_string(page) + " (" + std::to_string(firstLevelOf(page)) + "-" +
           std::to_string(lastLevelOf(page)) + ")";
}

double ratio(double measured, double wanted) {
    return wanted == 0.0 ? std::numeric_limits<double>::quiet_NaN() : measured / wanted;
}

void addPageGoals(CurveReport& report, const std::vector<StoredPlay>& plays) {
    for (int page = 2; page <= levelPageCount; ++page) {
        const int first = firstLevelOf(page);
        const int last = lastLevelOf(page);
        const double measured = ratio(designedMean(plays, first, last, scoreOf),
                                      report.difficulty.meanOver(first, last));
        const bool easingIn = page < firstRisingPage;
        report.goals.push_back({pageName(page) + ": designed mean difficulty against the curve's",
                                measured, easingIn ? 0.65 : 0.8, easingIn ? unbounded : 1.2});
    }
}

void addGivenLevelGoals(CurveReport& report, const std::vector<StoredPlay>& plays) {
    for (const StoredPlay& play : plays) {
        if (!isGivenLevel(play.level) || play.level < firstComparedGiven) {
            continue;
        }
        const double around =
            designedMean(plays, play.level - neighbourhood, play.level + neighbourhood, scoreOf);
        report.goals.push_back({"given level " + std::to_string(play.level) +
                                    ": its difficulty against the designed levels within five",
                                ratio(play.difficulty.score(), around), 0.6, 1.6});
    }
}

// Each page harder on average than the one before, all its levels counted.
void addRisingGoals(CurveReport& report, const std::vector<StoredPlay>& plays) {
    const std::vector<PageMean> means = pageMeans(plays);
    for (std::size_t i = 1; i < means.size(); ++i) {
        report.goals.push_back(
            {pageName(means[i].page) + ": mean difficulty against the page before",
             means[i].difficulty / means[i - 1].difficulty, std::nextafter(1.0, 2.0), unbounded});
    }
}

void addEncounterGoals(CurveReport& report, const std::vector<StoredPlay>& plays) {
    for (int page = firstRisingPage; page <= levelPageCount; ++page) {
        const int first = firstLevelOf(page);
        const int last = lastLevelOf(page);
        report.goals.push_back({pageName(page) + ": designed mean encounters against the fit's",
                                ratio(designedMean(plays, first, last, encounterCountOf),
                                      report.encounters.meanOver(first, last)),
                                0.75, unbounded});
    }
}

void addPiecesMetGoal(CurveReport& report, const std::vector<StoredPlay>& plays) {
    const double share = designedMean(plays, firstFullBoardLevel, levelCount,
                                      [](const StoredPlay& p) { return p.report.shareMet(); });
    report.goals.push_back(
        {"levels 13-150: designed mean share of the placed pieces met", share, 0.9, 1.0});
}

std::string goalRange(const CurveGoal& goal) {
    char text[120];
    if (goal.highest == unbounded) {
        std::snprintf(text, sizeof text, "%.2f, at least %.2f", goal.measured, goal.lowest);
    } else {
        std::snprintf(text, sizeof text, "%.2f, within %.2f to %.2f", goal.measured, goal.lowest,
                      goal.highest);
    }
    return text;
}

} // namespace

double LogCurve::at(int level) const {
    return a + b * std::log(static_cast<double>(level));
}

double LogCurve::meanOver(int first, int last) const {
    double sum = 0.0;
    for (int level = first; level <= last; ++level) {
        sum += at(level);
    }
    return sum / (last - first + 1);
}

LogCurve fitLogCurve(const std::vector<std::pair<int, double>>& points) {
    const double n = static_cast<double>(points.size());
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const auto& [level, value] : points) {
        const double x = std::log(static_cast<double>(level));
        sx += x;
        sy += value;
        sxx += x * x;
        sxy += x * value;
    }
    const double spread = n * sxx - sx * sx;
    if (points.size() < 2 || spread == 0.0) {
        return {n == 0.0 ? 0.0 : sy / n, 0.0};
    }
    const double b = (n * sxy - sx * sy) / spread;
    return {(sy - b * sx) / n, b};
}

std::vector<std::string> CurveReport::faults() const {
    std::vector<std::string> found;
    for (const CurveGoal& goal : goals) {
        if (!goal.holds()) {
            found.push_back(goal.what + ": " + goalRange(goal));
        }
    }
    return found;
}

CurveReport judgeCurve(const std::vector<StoredPlay>& plays) {
    CurveReport report;
    report.difficulty = fitThroughGiven(plays, scoreOf);
    report.encounters = fitThroughGiven(plays, encounterCountOf);
    addPageGoals(report, plays);
    addGivenLevelGoals(report, plays);
    addRisingGoals(report, plays);
    addEncounterGoals(report, plays);
    addPiecesMetGoal(report, plays);
    return report;
}

std::string curveText(const CurveReport& report) {
    char text[300];
    std::snprintf(text, sizeof text,
                  "difficulty through the given levels: d = %.2f + %.2f ln L\n"
                  "encounters through the given levels: e = %.2f + %.2f ln L\n",
                  report.difficulty.a, report.difficulty.b, report.encounters.a,
                  report.encounters.b);
    std::string out = text;
    for (const CurveGoal& goal : report.goals) {
        out += std::string("  ") + (goal.holds() ? "ok   " : "MISS ") + goal.what + ": " +
               goalRange(goal) + "\n";
    }
    return out;
}

} // namespace leveltools

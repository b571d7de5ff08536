// The curve through the given levels and the goals the designed levels keep around it: on a
// made-up game whose every level lies on the curve, on that game with one thing wrong at a
// time, and on the stored scripts once the levels are designed to it.

#include "Curve.h"
#include "GivenLevels.h"
#include "Tally.h"
#include "stored_plays.h"

#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace leveltools;

TEST(Curve, FitsALogarithmByLeastSquares) {
    struct Case {
        std::vector<std::pair<int, double>> points;
        double a, b;
    };
    const auto onCurve = [](const std::vector<int>& levels, double a, double b) {
        std::vector<std::pair<int, double>> points;
        points.reserve(levels.size());
        for (const int level : levels) {
            points.push_back({level, a + b * std::log(level)});
        }
        return points;
    };
    const std::vector<Case> cases = {
        {onCurve({1, 150}, 1.0, 5.6), 1.0, 5.6},
        {onCurve({1, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150}, -0.5, 4.2), -0.5, 4.2},
        // Points either side of a line through e^0 and e^2 in equal measure: the line itself.
        {{{1, 0.0}, {1, 2.0}, {1096, 7.0}, {1096, 9.0}}, 1.0, 1.0},
        {{{20, 3.0}}, 3.0, 0.0}, // one level: its value, flat
    };
    for (const Case& c : cases) {
        const LogCurve fit = fitLogCurve(c.points);
        EXPECT_NEAR(fit.a, c.a, 1e-2) << c.points.size() << " points";
        EXPECT_NEAR(fit.b, c.b, 1e-2) << c.points.size() << " points";
    }
    const LogCurve line{1.0, 2.0};
    EXPECT_NEAR(line.meanOver(1, 2), 1.0 + std::log(2.0), 1e-9);
}

// A game whose every level plays on d = 1 + 5.6 ln L, with encounters on e = 4.2 ln L and every
// placed piece met.
StoredPlay onTheCurve(int level) {
    StoredPlay play;
    play.level = level;
    play.difficulty.encounters = static_cast<int>(std::lround(4.2 * std::log(level)));
    play.difficulty.turnsInFlight = level >= 37 ? 2 : level >= 13 ? 1 : 0;
    const double wanted = 1.0 + 5.6 * std::log(level);
    const double rest =
        wanted - 2.0 * play.difficulty.turnsInFlight - play.difficulty.encounters / 3.0;
    play.difficulty.taps = std::max(1, static_cast<int>(std::lround(rest)));
    play.report.placedPieces = 10;
    play.report.piecesMet = 10;
    return play;
}

std::vector<StoredPlay> gameOnTheCurve() {
    std::vector<StoredPlay> plays;
    for (int level = 1; level <= levelCount; ++level) {
        plays.push_back(onTheCurve(level));
    }
    return plays;
}

bool misses(const CurveReport& report, const std::string& part) {
    const std::vector<std::string> faults = report.faults();
    return std::any_of(faults.begin(), faults.end(), [&part](const std::string& fault) {
        return fault.find(part) != std::string::npos;
    });
}

TEST(Curve, AGameOnTheCurveKeepsEveryGoal) {
    const CurveReport report = judgeCurve(gameOnTheCurve());
    EXPECT_NEAR(report.difficulty.a, 1.0, 0.5);
    EXPECT_NEAR(report.difficulty.b, 5.6, 0.2);
    EXPECT_NEAR(report.encounters.b, 4.2, 0.2);
    EXPECT_EQ(report.faults(), std::vector<std::string>{}) << curveText(report);
}

TEST(Curve, FindsEachGoalMissed) {
    struct Case {
        const char* what;
        std::function<void(StoredPlay&)> change;
        const char* missed;
    };
    const auto onPage = [](int page, const std::function<void(StoredPlay&)>& change) {
        return [page, change](StoredPlay& p) {
            if ((p.level - 1) / levelsPerPage + 1 == page && !isGivenLevel(p.level)) {
                change(p);
            }
        };
    };
    const auto halved = [](StoredPlay& p) { p.difficulty.taps /= 2; };
    const std::vector<Case> cases = {
        {"page 5 designed too easy", onPage(5, [](StoredPlay& p) { p.difficulty.taps = 1; }),
         "page 5 (49-60): designed mean difficulty"},
        {"page 7 designed too hard", onPage(7, [](StoredPlay& p) { p.difficulty.taps += 12; }),
         "page 7 (73-84): designed mean difficulty"},
        {"page 2 easing in too far", onPage(2, [](StoredPlay& p) { p.difficulty.taps = 0; }),
         "page 2 (13-24): designed mean difficulty"},
        {"a cliff at 52",
         [](StoredPlay& p) {
             if (p.level >= 47 && p.level <= 57 && p.level != 52) {
                 p.difficulty.taps = 1;
                 p.difficulty.turnsInFlight = 0;
             }
         },
         "given level 52"},
        {"a page no harder than the one before", onPage(9, halved),
         "page 9 (97-108): mean difficulty against the page before"},
        {"few encounters on page 11",
         onPage(11, [](StoredPlay& p) { p.difficulty.encounters /= 3; }),
         "page 11 (121-132): designed mean encounters"},
        {"boards of decoys", [](StoredPlay& p) { p.report.piecesMet = 8; },
         "share of the placed pieces met"},
    };
    for (const Case& c : cases) {
        std::vector<StoredPlay> plays = gameOnTheCurve();
        std::for_each(plays.begin(), plays.end(), c.change);
        const CurveReport report = judgeCurve(plays);
        EXPECT_TRUE(misses(report, c.missed)) << c.what << "\n" << curveText(report);
    }
}

// Until the levels are designed to the curve they miss it; the levels' designer turns the check
// on with KB_CURVE_GOALS=1.
TEST(Curve, TheStoredScriptsPlayAlongTheCurve) {
    const char* asked = std::getenv("KB_CURVE_GOALS");
    if (asked == nullptr || std::string(asked) != "1") {
        GTEST_SKIP() << "the levels are still being designed to the curve; KB_CURVE_GOALS=1 asks "
                        "for it";
    }
    const CurveReport report = judgeCurve(storedPlays());
    EXPECT_EQ(report.faults(), std::vector<std::string>{}) << curveText(report);
}

} // namespace

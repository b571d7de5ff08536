#pragma once

#include "LevelRun.h"
#include "TimedScript.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Judges a level and the script that wins it against what a player expects of a puzzle: the
// script wins with three stars, the shot alone does not, a simpler route reaches the goal with
// fewer stars, every tap has time to land, the ball enters the goal from its open side and the
// pieces on the board take part.
namespace leveltools {

struct WindowCheck {
    TapGroup group;
    bool earliestWins = false;
    bool latestWins = false;
};

struct CheckReport {
    RunResult run; // the script as written
    bool wonWithThreeStars = false;
    int tapsBeforeShot = 0;
    int tapsInFlight = 0;
    int turnsInFlight = 0; // groups of taps during the flight
    bool shotAloneWinsThreeStars = false;
    std::optional<int> fewerStarsRoute; // the stars of a route to the goal with fewer than three
    std::optional<TimedScript> fewerStarsScript; // the taps of that route
    std::vector<WindowCheck> windows;
    long narrowestWindow = 0; // frames; large when no tap needs timing
    bool goalFromOpenSide = false;
    bool shotTimed = false;       // gears make the moment of the shot matter
    bool shotWindowHolds = false; // the script still wins with the shot 7 frames sooner or later
    int placedPieces = 0;
    int piecesMet = 0;
    double startSetUpsWinning =
        0.0; // share of the players' start set-ups whose shot reaches the goal
    int encounters = 0;
    int starsThroughSecondArea = 0; // collected far from the star, where the magnet put its area

    double shareMet() const { return placedPieces == 0 ? 0.0 : double(piecesMet) / placedPieces; }
    // Every design rule that this level must keep, with why it fails; empty when all hold.
    std::vector<std::string> faults(int level) const;
};

// Plays `taps` as a script would (the help tap included).
RunResult playTaps(LevelStage& stage, int level, const LevelLayout& layout,
                   const std::vector<Tap>& taps);

struct CheckOptions {
    bool windows = true;     // replay each group at both ends of its window
    bool fewerStars = true;  // look for a route with fewer stars
    bool startSetUps = true; // sample the players' start set-ups
    // Instead of searching for a route with fewer stars, replay this one (a stored witness).
    std::optional<std::vector<Tap>> fewerStarsWitness;
    // A run of the script's taps made already (a stored script play): judged in place of the
    // script's own play when it made the taps the script makes, which give the same run again.
    std::optional<RunResult> played;
};

// The script played and judged without the slow searches: no windows, no simpler route, no
// start set-ups. Enough to read a level's route and difficulty.
CheckOptions playOnly();

CheckReport checkScript(LevelStage& stage, int level, const LevelLayout& layout,
                        const TimedScript& script, const CheckOptions& options = {});

// What the searches accept: a three-star win whose turns in flight each have a quarter second to
// land in, and a win with fewer than three stars.
std::function<bool(const RunResult&, const TurnPlan&)> fairThreeStarWin(const LevelLayout& layout);
std::function<bool(const RunResult&, const TurnPlan&)> fewerStarWin();

// The stored witness of a level's simpler route: levelNNN_fewer_stars.txt beside its record.
std::string fewerStarsScriptName(int level);

// The heading with which a ball enters the goal through its open side at `rotation`.
Heading openSideHeading(float goalRotation);

} // namespace leveltools

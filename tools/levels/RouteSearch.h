#pragma once

#include "BoardModel.h"

#include <functional>
#include <optional>
#include <vector>

// The fewest taps that win a board, found on the model of the rules: every meeting of the ball
// with a player is a choice of where it goes next, made with the fewest quarter turns; choices
// are taken cheapest first, and two meetings that leave the whole attempt in the same state are
// explored once. What it finds is a proposal for the real solver and checker to confirm.
namespace leveltools::board {

// One meeting of the route with a player, and the rotation the player has for it.
struct RouteVisit {
    int player = 0; // in the board's order
    int visit = 0;  // how many times the ball met this player before
    int rotation = 0;
    int turns = 0; // quarter turns since the player's last meeting (or its start rotation)
    long frame = 0;
    long previousFrame = 0; // the player's last meeting; 0 for the first
    Direction in = Direction::Up;
    Direction out = Direction::Up;
};

struct Route {
    std::vector<RouteVisit> visits;
    long shotFrame = 0;
    int cost = 0; // what the search ranked it by
    int taps = 0; // quarter turns; the shot not counted
    int tapsBeforeShot = 0;
    int tapsInFlight = 0;
    int turnsInFlight = 0;     // groups of taps during the flight
    long narrowestWindow = 0;  // frames; large when no tap is made in flight
    long shotWindow = 0;       // with gears: how many shot frames in a row win; 0 otherwise
    Flight end;                // how the attempt ended, with its stars and pieces met
    std::vector<Event> events; // what the ball met, in order
};

// What a search counts as done.
enum class Aim { ThreeStars, FewerStars };

// What a search ranks routes by: the fewest taps, or the least difficulty as the level table
// measures it (taps + 2 x turns in flight + encounters / 3), the route a person finds easiest.
enum class Ranking { Taps, Difficulty };

// A route's difficulty in thirds, so that it stays a whole number.
int difficultyInThirds(int taps, int turnsInFlight, int encounters);

struct SearchLimits {
    int expansions = 30000; // meetings explored before giving up
    int maxTaps = 60;
    Ranking ranking = Ranking::Taps;
    int maxTurnsInFlight = 99; // routes that need more groups of taps in flight are left out
    int routesToTime = 60;     // with gears: routes tried against them before giving up
    long fairWindow = 15;      // frames each group of in-flight taps must have to land in
    long minShotWindow = 25;   // with gears: shot frames in a row that must win
    long frameLimit = 60 * 60;
};

// The frame of the shot right after `tapsBeforeShot` taps (and the help page's).
long earliestShot(const Board& board, int tapsBeforeShot);

// The cheapest route that reaches `aim`; with gears, the moment of the shot is part of it.
std::optional<Route> cheapestRoute(const Board& board, Aim aim, const SearchLimits& limits = {});

// Up to `wanted` routes in order of cost on the board as it is, with the shot at `shotFrame`
// (gears as the options say). `exhausted`, when given, says whether every route within the
// limits was looked at.
std::vector<Route> cheapestRoutes(const Board& board, Aim aim, int wanted, long shotFrame,
                                  const FlightOptions& options, const SearchLimits& limits,
                                  bool* exhausted = nullptr);

// Whether any route reaches `aim` within the limits (with gears, at some moment of the shot);
// nullopt when the search gave up before it could tell.
std::optional<bool> anyRoute(const Board& board, Aim aim, const SearchLimits& limits);

// Plays a route's choices again with the shot at `shotFrame`; nullopt when the ball meets a
// player the route has no choice for.
std::optional<Route> replayRoute(const Board& board, const Route& route, long shotFrame,
                                 const FlightOptions& options);

// The route a script's taps play on the board: the rotation each player meets the ball with.
// Nullopt when the taps never shoot.
std::optional<Route> routeOfTaps(const Board& board, const std::vector<ModelTap>& taps,
                                 const FlightOptions& options = {});

// The shot alone at `shotFrame`, every player as the layout turns it.
Flight shotAlone(const Board& board, long shotFrame, const FlightOptions& options = {});

// With gears, the frames at which a person may shoot: one whole swing of the slowest gear from
// the earliest shot on. Without, just the earliest.
std::vector<long> shotFramesToTry(const Board& board, long earliest);

// The taps a person makes for a route: the turns before the shot one after another, the shot,
// and each group during the flight in the middle of its window.
std::vector<ModelTap> tapsOf(const Board& board, const Route& route);

// How many of the route's in-flight groups it needs there: made before the shot instead, the
// route no longer wins three stars.
int inFlightTurnsNeeded(const Board& board, const Route& route);

bool wins(const Flight& flight, Aim aim);

} // namespace leveltools::board

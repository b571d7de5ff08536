#include "RouteSearch.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <unordered_set>

namespace leveltools::board {

namespace {

constexpr long tapSpacing = 2;
constexpr long unbounded = std::numeric_limits<long>::max() / 4;

struct Node {
    int cost = 0;
    long order = 0;
    Flight flight;
    Visit visit;
    bool ended = false; // a winning ending, waiting its turn
    int turnsInFlight = 0;
    std::vector<RouteVisit> visits;
};

struct CheaperFirst {
    bool operator()(const Node* a, const Node* b) const {
        return a->cost != b->cost ? a->cost > b->cost : a->order > b->order;
    }
};

// Everything about a meeting that its future depends on.
struct StateKey {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const {
        return std::hash<std::uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
    }
};

StateKey keyOf(const Flight& f, const Visit& v, bool withFrame, int turnsInFlight) {
    std::uint64_t rotations = 0;
    std::uint64_t visited = 0;
    for (int i = 0; i < maxPlayers; ++i) {
        rotations = rotations << 3 | static_cast<std::uint64_t>(f.rotation[i] + 1);
        visited = visited << 1 | (f.visits[i] > 0 ? 1u : 0u);
    }
    StateKey k;
    k.a = rotations << 24 | visited << 16 | static_cast<std::uint64_t>(turnsInFlight) << 8 |
          static_cast<std::uint64_t>(v.player) << 4 | static_cast<std::uint64_t>(v.in);
    std::uint64_t flags = f.starsMask | (f.keyTaken ? 8u : 0u) | (f.magnetTaken ? 16u : 0u) |
                          (f.toggleOn ? 32u : 0u) | (f.blockerSolid ? 64u : 0u) |
                          (f.blockerArmsAt != 0 ? 128u : 0u);
    // The blocker's and the toggle's timers, and with gears the moment itself, matter too.
    const long when =
        withFrame || (f.blockerArmsAt != 0 && !f.blockerSolid) ? f.frame - f.shotFrame : 0;
    k.b = flags << 40 | static_cast<std::uint64_t>(when);
    return k;
}

Route routeFrom(const Flight& end, std::vector<RouteVisit> visits, std::vector<Event> events) {
    Route r;
    r.cost = 0;
    r.end = end;
    r.shotFrame = end.shotFrame;
    r.narrowestWindow = unbounded;
    for (const RouteVisit& v : visits) {
        r.taps += v.turns;
        if (v.visit == 0) {
            r.tapsBeforeShot += v.turns;
        } else if (v.turns > 0) {
            r.tapsInFlight += v.turns;
            r.turnsInFlight += 1;
            r.narrowestWindow =
                std::min(r.narrowestWindow, v.frame - tapSpacing * (v.turns - 1) - v.previousFrame);
        }
    }
    r.visits = std::move(visits);
    r.events = std::move(events);
    return r;
}

// The ways out of a meeting, each with the fewest quarter turns that make it.
struct Way {
    int rotation = 0;
    int turns = 0;
};

std::vector<Way> waysOutOf(const Flight& f, const Visit& v) {
    std::map<Direction, Way> ways;
    const int from = f.rotation[v.player];
    for (int r = 0; r < 4; ++r) {
        const int turns = from == otherRotation ? 0 : turnsBetween(from, r);
        if (from == otherRotation && r != 0) {
            break;
        }
        const int rotation = from == otherRotation ? otherRotation : r;
        const Direction out = headingAfterPlayer(rotationOfIndex(rotation), v.in);
        const auto known = ways.find(out);
        if (known == ways.end() || known->second.turns > turns) {
            ways[out] = {rotation, turns};
        }
    }
    std::vector<Way> out;
    out.reserve(ways.size());
    for (const auto& [heading, way] : ways) {
        out.push_back(way);
    }
    return out;
}

} // namespace

int difficultyInThirds(int taps, int turnsInFlight, int encounters) {
    return 3 * taps + 6 * turnsInFlight + encounters;
}

bool wins(const Flight& flight, Aim aim) {
    if (flight.ending != Ending::Won) {
        return false;
    }
    const int stars = std::popcount(flight.starsMask);
    return aim == Aim::ThreeStars ? stars == 3 : stars < 3;
}

long earliestShot(const Board& board, int tapsBeforeShot) {
    return (board.helpPage ? 4 : 2) + tapSpacing * tapsBeforeShot;
}

std::vector<long> shotFramesToTry(const Board& board, long earliest) {
    if (board.gears.empty()) {
        return {earliest};
    }
    float longest = 0.0f;
    for (const GearPlacement& g : board.gears) {
        longest = std::max(longest, g.swing ? 4.0f * g.swing->stepDuration : 1.0f);
    }
    const long span = std::min(static_cast<long>(longest * 60.0f), 720L);
    std::vector<long> frames;
    for (long f = earliest; f < earliest + span; ++f) {
        frames.push_back(f);
    }
    return frames;
}

std::vector<Route> cheapestRoutes(const Board& board, Aim aim, int wanted, long shotFrame,
                                  const FlightOptions& options, const SearchLimits& limits,
                                  bool* exhausted) {
    const Simulator sim(board);
    std::vector<Route> found;
    std::vector<std::unique_ptr<Node>> pool;
    std::priority_queue<Node*, std::vector<Node*>, CheaperFirst> open;
    std::unordered_set<StateKey, StateKeyHash> seen;
    // With gears the routes found without them are timed afterwards: a route that reaches a
    // meeting at another moment is another route.
    const bool withFrame = !board.gears.empty();
    const bool byDifficulty = limits.ranking == Ranking::Difficulty;
    long order = 0;
    int expansions = 0;

    // Flies on from a resolved meeting (or the shot) to the next meeting, or to the ending; both
    // wait their turn in order of cost, so that the first endings taken are the cheapest.
    const auto advance = [&](Flight flight, std::vector<RouteVisit> visits, int cost, int groups) {
        const int encountersBefore = flight.encounters;
        const std::optional<Visit> next = sim.flyToNextVisit(flight, options);
        if (!next && !wins(flight, aim)) {
            return;
        }
        auto node = std::make_unique<Node>();
        node->cost = cost + (byDifficulty ? flight.encounters - encountersBefore : 0);
        node->order = order++;
        node->flight = flight;
        node->visit = next.value_or(Visit{});
        node->ended = !next;
        node->turnsInFlight = groups;
        node->visits = std::move(visits);
        open.push(node.get());
        pool.push_back(std::move(node));
    };

    Flight first = sim.start();
    sim.shoot(first, shotFrame, options);
    if (first.ending == Ending::None) {
        advance(first, {}, 0, 0);
    }
    while (!open.empty() && static_cast<int>(found.size()) < wanted &&
           expansions < limits.expansions) {
        Node* node = open.top();
        open.pop();
        if (node->ended) {
            found.push_back(routeFrom(node->flight, std::move(node->visits), {}));
            found.back().cost = node->cost;
            continue;
        }
        if (!seen.insert(keyOf(node->flight, node->visit, withFrame, node->turnsInFlight)).second) {
            continue;
        }
        ++expansions;
        for (const Way& way : waysOutOf(node->flight, node->visit)) {
            const Visit& v = node->visit;
            const bool inFlight = v.visit > 0 && way.turns > 0;
            const int groups = node->turnsInFlight + (inFlight ? 1 : 0);
            const int taps = node->cost; // only read when ranking by taps
            if ((!byDifficulty && taps + way.turns > limits.maxTaps) ||
                groups > limits.maxTurnsInFlight) {
                continue;
            }
            const long previous = v.visit == 0 ? 0 : node->flight.lastVisitFrame[v.player];
            if (inFlight && v.frame - tapSpacing * (way.turns - 1) - previous < limits.fairWindow) {
                continue;
            }
            Flight flight = node->flight;
            RouteVisit step{v.player,     v.visit,
                            way.rotation, way.turns,
                            v.frame,      previous,
                            v.in,         headingAfterPlayer(rotationOfIndex(way.rotation), v.in)};
            sim.resolveVisit(flight, v, way.rotation);
            std::vector<RouteVisit> visits = node->visits;
            visits.push_back(step);
            // The meeting itself is one encounter, counted as it is resolved.
            const int cost = byDifficulty ? node->cost + 3 * way.turns + (inFlight ? 6 : 0) + 1
                                          : node->cost + way.turns;
            advance(flight, std::move(visits), cost, groups);
        }
    }
    if (exhausted != nullptr) {
        *exhausted = open.empty();
    }
    return found;
}

std::optional<Route> replayRoute(const Board& board, const Route& route, long shotFrame,
                                 const FlightOptions& options) {
    const Simulator sim(board);
    std::map<std::pair<int, int>, int> choice;
    for (const RouteVisit& v : route.visits) {
        choice[{v.player, v.visit}] = v.rotation;
    }
    Flight flight = sim.start();
    sim.shoot(flight, shotFrame, options);
    std::vector<RouteVisit> visits;
    std::vector<Event> events;
    while (flight.ending == Ending::None) {
        const std::optional<Visit> v = sim.flyToNextVisit(flight, options, &events);
        if (!v) {
            break;
        }
        const auto c = choice.find({v->player, v->visit});
        if (c == choice.end()) {
            return std::nullopt;
        }
        const int from = flight.rotation[v->player];
        const int turns = from == otherRotation ? 0 : turnsBetween(from, c->second);
        const long previous = v->visit == 0 ? 0 : flight.lastVisitFrame[v->player];
        visits.push_back({v->player, v->visit, c->second, turns, v->frame, previous, v->in,
                          headingAfterPlayer(rotationOfIndex(c->second), v->in)});
        sim.resolveVisit(flight, *v, c->second, &events);
    }
    return routeFrom(flight, std::move(visits), std::move(events));
}

std::optional<Route> routeOfTaps(const Board& board, const std::vector<ModelTap>& taps,
                                 const FlightOptions& options) {
    const Playback played = playTaps(board, taps, options);
    if (!played.flight.shot) {
        return std::nullopt;
    }
    Route choices;
    for (const Meeting& m : played.meetings) {
        choices.visits.push_back({.player = m.player, .visit = m.visit, .rotation = m.rotation});
    }
    return replayRoute(board, choices, played.flight.shotFrame, options);
}

namespace {

// The longest run of shot frames at which the route still reaches its aim, and its middle.
struct ShotRun {
    long start = 0;
    long length = 0;
    long middle() const { return start + length / 2; }
};

ShotRun longestWinningRun(const Board& board, const Route& route, Aim aim,
                          const std::vector<long>& frames) {
    ShotRun best, current;
    const FlightOptions withGears;
    for (long f : frames) {
        const std::optional<Route> r = replayRoute(board, route, f, withGears);
        if (r && wins(r->end, aim)) {
            if (current.length == 0) {
                current.start = f;
            }
            ++current.length;
            if (current.length > best.length) {
                best = current;
            }
        } else {
            current.length = 0;
        }
    }
    return best;
}

} // namespace

std::optional<Route> cheapestRoute(const Board& board, Aim aim, const SearchLimits& limits) {
    FlightOptions options;
    options.frameLimit = limits.frameLimit;
    const long nominalShot = earliestShot(board, 0) + 20;
    if (board.gears.empty()) {
        std::vector<Route> routes = cheapestRoutes(board, aim, 1, nominalShot, options, limits);
        if (routes.empty()) {
            return std::nullopt;
        }
        std::optional<Route> r = replayRoute(
            board, routes.front(), earliestShot(board, routes.front().tapsBeforeShot), options);
        if (r) {
            r->cost = routes.front().cost;
        }
        return r;
    }
    // Gears only ever end an attempt, so every win with them is a win on the board without them:
    // the routes without the gears, cheapest first, each with its shot timed against them.
    FlightOptions still = options;
    still.gears = false;
    const std::vector<Route> routes =
        cheapestRoutes(board, aim, limits.routesToTime, nominalShot, still, limits);
    for (const Route& route : routes) {
        const long earliest = earliestShot(board, route.tapsBeforeShot);
        const ShotRun run = longestWinningRun(board, route, aim, shotFramesToTry(board, earliest));
        if (run.length >= limits.minShotWindow) {
            std::optional<Route> timedRoute = replayRoute(board, route, run.middle(), options);
            if (timedRoute && wins(timedRoute->end, aim)) {
                timedRoute->shotWindow = run.length;
                timedRoute->cost = route.cost;
                return timedRoute;
            }
        }
    }
    return std::nullopt;
}

std::optional<bool> anyRoute(const Board& board, Aim aim, const SearchLimits& limits) {
    if (board.gears.empty()) {
        bool exhausted = false;
        FlightOptions options;
        options.frameLimit = limits.frameLimit;
        const std::vector<Route> routes =
            cheapestRoutes(board, aim, 1, earliestShot(board, 0) + 20, options, limits, &exhausted);
        if (!routes.empty()) {
            return true;
        }
        return exhausted ? std::optional<bool>(false) : std::nullopt;
    }
    FlightOptions still;
    still.frameLimit = limits.frameLimit;
    still.gears = false;
    bool exhausted = false;
    const std::vector<Route> routes = cheapestRoutes(
        board, aim, limits.routesToTime, earliestShot(board, 0) + 20, still, limits, &exhausted);
    for (const Route& route : routes) {
        const long earliest = earliestShot(board, route.tapsBeforeShot);
        // Any moment at all, not only one a person can hit.
        if (longestWinningRun(board, route, aim, shotFramesToTry(board, earliest)).length > 0) {
            return true;
        }
    }
    return exhausted && static_cast<int>(routes.size()) < limits.routesToTime
               ? std::optional<bool>(false)
               : std::nullopt;
}

Flight shotAlone(const Board& board, long shotFrame, const FlightOptions& options) {
    const Simulator sim(board);
    Flight flight = sim.start();
    sim.shoot(flight, shotFrame, options);
    while (flight.ending == Ending::None) {
        const std::optional<Visit> v = sim.flyToNextVisit(flight, options);
        if (!v) {
            break;
        }
        sim.resolveVisit(flight, *v, flight.rotation[v->player]);
    }
    return flight;
}

std::vector<ModelTap> tapsOf(const Board& board, const Route& route) {
    std::vector<ModelTap> taps;
    long next = board.helpPage ? 4 : 2;
    if (board.helpPage) {
        taps.push_back({2, nothingTapped});
    }
    for (const RouteVisit& v : route.visits) {
        if (v.turns == 0) {
            continue;
        }
        if (v.visit == 0) {
            for (int t = 0; t < v.turns; ++t) {
                taps.push_back({next, v.player});
                next += tapSpacing;
            }
            continue;
        }
        const long earliest = v.previousFrame + 1;
        const long latest = v.frame - tapSpacing * (v.turns - 1);
        const long first = (earliest + latest) / 2;
        for (int t = 0; t < v.turns; ++t) {
            taps.push_back({first + tapSpacing * t, v.player});
        }
    }
    taps.push_back({route.shotFrame, ballTapped});
    std::stable_sort(taps.begin(), taps.end(),
                     [](const ModelTap& a, const ModelTap& b) { return a.frame < b.frame; });
    return taps;
}

int inFlightTurnsNeeded(const Board& board, const Route& route) {
    int needed = 0;
    const std::vector<ModelTap> taps = tapsOf(board, route);
    for (const RouteVisit& v : route.visits) {
        if (v.visit == 0 || v.turns == 0) {
            continue;
        }
        // The same taps, with this group's made just before the shot.
        std::vector<ModelTap> moved;
        const long earliest = v.previousFrame + 1;
        const long latest = v.frame - tapSpacing * (v.turns - 1);
        const long first = (earliest + latest) / 2;
        int placed = 0;
        for (const ModelTap& t : taps) {
            const bool ofGroup =
                t.player == v.player && t.frame >= first && t.frame < first + tapSpacing * v.turns;
            if (ofGroup) {
                moved.push_back({route.shotFrame - 1 - tapSpacing * placed++, v.player});
            } else {
                moved.push_back(t);
            }
        }
        const Playback p = playTaps(board, moved);
        if (!wins(p.flight, Aim::ThreeStars)) {
            ++needed;
        }
    }
    return needed;
}

} // namespace leveltools::board

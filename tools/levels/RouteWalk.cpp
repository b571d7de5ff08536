#include "RouteWalk.h"

#include "Checker.h"
#include "PiecePlacing.h"

#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cmath>

namespace leveltools {

namespace {

// The legs a route may take before it is given up.
constexpr int maxLegs = 24;

// What the ball passes on a line before it meets a piece or leaves the lattice: the cells still
// free for a piece, and the piece it meets, if any.
struct LineAhead {
    std::vector<Cell> free;
    std::optional<Cell> blocker;
};

LineAhead lineAhead(const Proposal& p, Cell from, Heading h) {
    LineAhead line;
    for (Cell c = step(from, h); p.onBoard(c); c = step(c, h)) {
        const Content k = p.content(c);
        if (k == Content::Player || k == Content::Reverser || k == Content::Goal ||
            k == Content::Ball) {
            line.blocker = c;
            break;
        }
        if (k == Content::Empty || k == Content::Path) {
            line.free.push_back(c);
        }
    }
    return line;
}

// Turned across, the goal stands taller than the rows are apart: no piece may stand above or
// below the cell it takes.
void dropCellsTooTightForATurnedGoal(const Proposal& p, std::vector<Cell>& cells) {
    const bool across = std::fabs(goalRotationForLevel(p.level)) == 90.0f;
    std::erase_if(cells, [&](const Cell& c) {
        for (const Cell& n : {Cell{c.i, c.j - 1}, Cell{c.i, c.j + 1}}) {
            if (across && p.onBoard(n) && p.content(n) != Content::Empty &&
                p.content(n) != Content::Path) {
                return true;
            }
        }
        return false;
    });
}

// Records the cells the ball crosses from `from` up to `to`; those that held nothing now carry
// the route.
void markPath(Proposal& p, Cell from, Cell to, Heading h) {
    for (Cell c = step(from, h); p.onBoard(c); c = step(c, h)) {
        p.trail.push_back(c);
        if (c == to) {
            break;
        }
        if (p.content(c) == Content::Empty) {
            p.set(c, Content::Path);
            p.path.push_back(c);
        }
    }
}

std::optional<Heading> perpendicularWithRoom(Proposal& p, Cell c, Heading in) {
    std::vector<Heading> ways;
    const bool vertical = in == Heading::Up || in == Heading::Down;
    for (Heading out : vertical ? std::vector<Heading>{Heading::Left, Heading::Right}
                                : std::vector<Heading>{Heading::Up, Heading::Down}) {
        if (p.onBoard(step(c, out))) {
            ways.push_back(out);
        }
    }
    if (ways.empty()) {
        return std::nullopt;
    }
    return ways[p.pick(0, ways.size() - 1)];
}

// The cell of a source player, still free, whose index this level has still to place.
std::optional<Cell> sourcePlayerCellAmong(const Proposal& p, const std::vector<Cell>& cells) {
    if (p.source == nullptr) {
        return std::nullopt;
    }
    for (const PlayerPlacement& player : p.source->players) {
        const std::optional<Cell> c = p.cellOf(player.position);
        const bool indexFree = std::find(p.freePlayers.begin(), p.freePlayers.end(),
                                         player.index) != p.freePlayers.end();
        if (c && indexFree && std::find(cells.begin(), cells.end(), *c) != cells.end()) {
            return c;
        }
    }
    return std::nullopt;
}

// A new player takes its source player's index and, now and then, its rotation.
const PlayerPlacement* sourcePlayerAt(const Proposal& p, Cell c) {
    if (p.source == nullptr) {
        return nullptr;
    }
    for (const PlayerPlacement& player : p.source->players) {
        if (player.position == p.at(c)) {
            return &player;
        }
    }
    return nullptr;
}

// A new player on the route, turning the ball across the line it came in on.
std::optional<Heading> newPlayerAt(Proposal& p, Cell c, Heading in) {
    const std::optional<Heading> out = perpendicularWithRoom(p, c, in);
    if (!out) {
        return std::nullopt;
    }
    int index = p.freePlayers.front();
    float rotation = p.randomRotation();
    if (const PlayerPlacement* theirs = sourcePlayerAt(p, c)) {
        const auto free = std::find(p.freePlayers.begin(), p.freePlayers.end(), theirs->index);
        if (free != p.freePlayers.end()) {
            index = theirs->index;
            rotation = p.keep() ? theirs->rotation : rotation;
        }
    }
    p.freePlayers.erase(std::find(p.freePlayers.begin(), p.freePlayers.end(), index));
    p.set(c, Content::Player);
    p.layout.players.push_back(PlayerPlacement{index, p.at(c), rotation});
    p.routeTurns.push_back({c, in, *out});
    ++p.usedRoutePlayers;
    return out;
}

// A player met again turns the ball another way: a turn made during the flight.
std::optional<Heading> turnFrom(Proposal& p, Cell c, Heading in) {
    const std::optional<Heading> out = perpendicularWithRoom(p, c, in);
    if (!out || !rotationTurning(in, *out)) {
        return std::nullopt;
    }
    return out;
}

// Where the ball is and which way it heads as the route goes on.
struct Walker {
    Cell at;
    Heading heading = Heading::None;
};

enum class Leg { Goes, EndsInTheGoal, Fails };

Leg failedLeg(Proposal& p, const char* why) {
    p.fail(why);
    return Leg::Fails;
}

// The goal on one of the free cells ahead, other than the first where there is a choice.
void endInTheGoal(Proposal& p, const Walker& w, const std::vector<Cell>& free) {
    const Cell g = free[p.pick(std::min<int>(1, free.size() - 1), free.size() - 1)];
    p.goalCell = g;
    markPath(p, w.at, g, w.heading);
    p.set(g, Content::Goal);
    p.layout.goal = p.at(g);
}

// The ball runs into the piece standing in its way: a player turns it, a reverser sends it back.
Leg meetTheBlocker(Proposal& p, Walker& w, Cell blocker) {
    const Content k = p.content(blocker);
    markPath(p, w.at, blocker, w.heading);
    if (k == Content::Player) {
        const std::optional<Heading> out = turnFrom(p, blocker, w.heading);
        if (!out) {
            return failedLeg(p, "a player met again has no other way to send the ball");
        }
        w = {blocker, *out};
        return Leg::Goes;
    }
    if (k == Content::Reverser) {
        w = {blocker, reversed(w.heading)};
        return Leg::Goes;
    }
    return failedLeg(p, "the route runs into the ball, or into the goal from behind");
}

// Something new on the line ahead: a player that turns the ball, or a reverser.
Leg putAPieceAhead(Proposal& p, Walker& w, const std::vector<Cell>& free, int leg,
                   int routePlayers) {
    Cell target = free[p.pick(0, free.size() - 1)];
    // A rework's route turns on its source's players where it can.
    if (const std::optional<Cell> theirs = sourcePlayerCellAmong(p, free); theirs && p.keep()) {
        target = *theirs;
    }
    const bool canReverse = (p.obstaclesLeft > 0 || !p.reversers.empty()) && leg > 0;
    const bool placePlayer = !p.freePlayers.empty() &&
                             (p.usedRoutePlayers < routePlayers || !canReverse) &&
                             (!canReverse || p.pick(0, 3) != 0);
    markPath(p, w.at, target, w.heading);
    if (placePlayer) {
        const std::optional<Heading> out = newPlayerAt(p, target, w.heading);
        if (!out) {
            return failedLeg(p, "a new player has no way across to send the ball");
        }
        w = {target, *out};
        return Leg::Goes;
    }
    if (canReverse) {
        placeReverser(p, target);
        w = {target, reversed(w.heading)};
        return Leg::Goes;
    }
    return failedLeg(p, "no player or reverser left to turn the route");
}

Leg walkLeg(Proposal& p, Walker& w, int leg, int routePlayers, Heading goalSide) {
    LineAhead line = lineAhead(p, w.at, w.heading);
    // Once the route has turned on all the players it is to, it ends in the goal as soon as it
    // heads into the goal's open side. A cell the goal does not fit on is not free on that line
    // for any other piece either.
    if (p.usedRoutePlayers >= routePlayers && w.heading == goalSide) {
        dropCellsTooTightForATurnedGoal(p, line.free);
        if (!line.free.empty()) {
            endInTheGoal(p, w, line.free);
            return Leg::EndsInTheGoal;
        }
    }
    // Run into what stands in the way, or put something new on the line.
    const bool stuck = p.freePlayers.empty() && p.obstaclesLeft == 0 && p.reversers.empty();
    const bool meetBlocker = line.blocker && (line.free.empty() || stuck || p.pick(0, 3) == 0);
    if (meetBlocker) {
        return meetTheBlocker(p, w, *line.blocker);
    }
    if (line.free.empty()) {
        return failedLeg(p, "the route leaves the lattice with nothing to turn it");
    }
    return putAPieceAhead(p, w, line.free, leg, routePlayers);
}

// How many of the new players the route turns on. One is kept back for the simpler route where
// there are enough.
int routePlayerCount(Proposal& p) {
    const int newPlayers = static_cast<int>(p.freePlayers.size());
    const int routeRoom = newPlayers >= 3 && p.level >= 13 ? newPlayers - 1 : newPlayers;
    return routeRoom == 0 ? 0 : std::max(1, p.pick((routeRoom * 2 + 2) / 3, routeRoom));
}

} // namespace

bool placeBall(Proposal& p) {
    const Heading launch = headingOf(launchDirectionForLevel(p.level));
    Cell ball{p.pick(0, p.columnCount() - 1), p.pick(0, p.rowCount() - 1)};
    if (p.source != nullptr && p.keep()) {
        if (const std::optional<Cell> kept = p.cellOf(p.source->ball)) {
            ball = *kept;
        }
    }
    if (!p.onBoard(step(ball, launch))) {
        return p.fail("the ball's launch leaves the lattice");
    }
    p.ball = ball;
    p.set(ball, Content::Ball);
    p.layout.ball = p.at(ball);
    return true;
}

bool walkRoute(Proposal& p) {
    const Heading goalSide = openSideHeading(goalRotationForLevel(p.level));
    const int routePlayers = routePlayerCount(p);
    Walker w{p.ball, headingOf(launchDirectionForLevel(p.level))};
    bool done = false;
    for (int leg = 0; leg < maxLegs && !done; ++leg) {
        const Leg next = walkLeg(p, w, leg, routePlayers, goalSide);
        if (next == Leg::Fails) {
            return false;
        }
        done = next == Leg::EndsInTheGoal;
    }
    if (!done) {
        return p.fail("the route finds no goal");
    }
    if (p.path.size() < 3) {
        return p.fail("the route is too short for three stars");
    }
    return true;
}

} // namespace leveltools

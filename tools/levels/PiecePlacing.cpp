#include "PiecePlacing.h"

#include "play/MagnetStarAreas.h"
#include "play/PlayArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace leveltools {

namespace {

constexpr std::array<Heading, 4> allHeadings = {Heading::Up, Heading::Down, Heading::Left,
                                                Heading::Right};

// A gear swinging along x swings about this point of its row, as far as it keeps this far
// inside the play area's sides.
constexpr float gearSwingMiddleX = 520.0f;
constexpr float gearSwingMargin = 60.0f;

// The three-star route's stars in a rework: its source's where the route still makes them
// `Path`, the others on the first of `cells` that are.
void placeReworkStars(Proposal& p, const std::vector<Cell>& cells) {
    std::array<std::optional<engine::Vec2>, 3> kept;
    for (int k = 0; k < 3; ++k) {
        const std::optional<Cell> c = p.cellOf(p.source->stars[k]);
        if (c && p.content(*c) == Content::Path) {
            p.set(*c, Content::Star);
            kept[k] = p.at(*c);
        }
    }
    std::vector<engine::Vec2> others;
    for (const Cell& c : cells) {
        if (others.size() + 3 > 6 || p.content(c) != Content::Path) {
            continue;
        }
        others.push_back(p.at(c));
    }
    std::size_t next = 0;
    for (int k = 0; k < 3; ++k) {
        if (kept[k]) {
            p.layout.stars[k] = *kept[k];
        } else if (next < others.size()) {
            const std::optional<Cell> c = p.cellOf(others[next]);
            p.set(*c, Content::Star);
            p.layout.stars[k] = others[next++];
        } else {
            p.layout.stars[k] = p.layout.ball;
        }
    }
}

// Takes the first player index still to place for a player at `c`.
void placeNextPlayer(Proposal& p, Cell c) {
    const int index = p.freePlayers.front();
    p.freePlayers.erase(p.freePlayers.begin());
    p.set(c, Content::Player);
    p.layout.players.push_back(PlayerPlacement{index, p.at(c), p.randomRotation()});
}

// The free cells on the lines that a route player's other turn sends the ball along, up to
// the first piece (or only the first free one on each line).
std::vector<Cell> wrongTurnCells(const Proposal& p, bool firstOnly) {
    std::vector<Cell> cells;
    for (const RouteTurn& turn : p.routeTurns) {
        for (Heading other : allHeadings) {
            if (other == turn.out || other == reversed(turn.in)) {
                continue;
            }
            for (Cell c = step(turn.cell, other); p.onBoard(c); c = step(c, other)) {
                if (p.content(c) == Content::Empty && !p.besideTurnedGoal(c)) {
                    cells.push_back(c);
                    if (firstOnly) {
                        break;
                    }
                }
                if (p.content(c) != Content::Empty && p.content(c) != Content::Path) {
                    break;
                }
            }
        }
    }
    return cells;
}

// Nothing but the route and its stars between `a` and `b`, on one line.
bool clearBetween(const Proposal& p, Cell a, Cell b) {
    const int di = (b.i > a.i) - (b.i < a.i);
    const int dj = (b.j > a.j) - (b.j < a.j);
    for (Cell c{a.i + di, a.j + dj}; !(c == b); c = Cell{c.i + di, c.j + dj}) {
        const Content k = p.content(c);
        if (k != Content::Empty && k != Content::Path && k != Content::Star) {
            return false;
        }
    }
    return true;
}

// The first free cell on a line that `turn`'s other way sends the ball along, from which a
// player can send it on into the goal.
std::optional<Cell> shortcutCellFrom(const Proposal& p, const RouteTurn& turn, Cell goal) {
    for (Heading other : allHeadings) {
        if (other == turn.out || other == reversed(turn.in)) {
            continue;
        }
        for (Cell c = step(turn.cell, other); p.onBoard(c); c = step(c, other)) {
            const Content k = p.content(c);
            if (k != Content::Empty && k != Content::Path) {
                break;
            }
            const bool aligned = (c.i == goal.i) != (c.j == goal.j);
            if (k == Content::Empty && aligned && !p.besideTurnedGoal(c) &&
                clearBetween(p, c, goal)) {
                return c;
            }
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> sourceOpponentPlace(const Proposal& p, int index) {
    if (p.source == nullptr) {
        return std::nullopt;
    }
    for (const OpponentPlacement& o : p.source->opponents) {
        const std::optional<Cell> c = p.cellOf(o.position);
        if (o.index == index && c && p.content(*c) == Content::Empty && !p.besideTurnedGoal(*c)) {
            return o.position;
        }
    }
    return std::nullopt;
}

// The places a gear may stand on: on the lines the route crosses, other than the ball's.
std::vector<engine::Vec2> gearPlaces(const Proposal& p, const PlannedGear& plan) {
    std::vector<engine::Vec2> options;
    const float reach = std::fabs(plan.distance);
    if (plan.axis == SwingAxis::Y) {
        for (int i = 0; i < p.columnCount(); ++i) {
            const bool crossed = std::any_of(p.trail.begin(), p.trail.end(),
                                             [i](const Cell& c) { return c.i == i; });
            if (crossed && i != p.ball.i) {
                options.push_back({p.lattice.xs[i], plan.startHeight});
            }
        }
        return options;
    }
    for (int j = 0; j < p.rowCount(); ++j) {
        const bool crossed =
            std::any_of(p.trail.begin(), p.trail.end(), [j](const Cell& c) { return c.j == j; });
        if (crossed && j != p.ball.j) {
            const float x = std::clamp(gearSwingMiddleX, gearSwingMargin + reach,
                                       playAreaWidth - gearSwingMargin - reach);
            options.push_back({x, p.lattice.ys[j]});
        }
    }
    return options;
}

} // namespace

void keepSourceObstacles(Proposal& p) {
    if (p.source == nullptr) {
        return;
    }
    for (const ObstaclePlacement& o : p.source->obstacles) {
        const std::optional<Cell> c = p.cellOf(o.position);
        if (!c || o.index >= p.composition.obstacles || p.content(*c) != Content::Empty ||
            p.obstaclesLeft == 0 || !p.keep()) {
            continue;
        }
        p.set(*c, Content::Reverser);
        p.usedObstacles.insert(o.index);
        --p.obstaclesLeft;
        p.layout.obstacles.push_back(
            {o.index, o.position, tabledScale(p.level, ScaledPiece::Obstacle, o.index)});
    }
}

void placeReverser(Proposal& p, Cell c) {
    p.set(c, Content::Reverser);
    if (!p.reversers.empty()) {
        const ReverserKind kind = p.reversers.back();
        p.reversers.pop_back();
        if (kind == ReverserKind::Block1) {
            p.layout.block1 = p.at(c);
        } else {
            p.layout.block2 = Block2Placement{p.at(c), block2RotationOfLevel(p.level)};
        }
        return;
    }
    int index = 0;
    while (p.usedObstacles.count(index) > 0) {
        ++index;
    }
    if (p.nextObstacleIndex && p.usedObstacles.count(*p.nextObstacleIndex) == 0) {
        index = *p.nextObstacleIndex;
    }
    p.nextObstacleIndex.reset();
    p.usedObstacles.insert(index);
    --p.obstaclesLeft;
    p.layout.obstacles.push_back(
        ObstaclePlacement{index, p.at(c), tabledScale(p.level, ScaledPiece::Obstacle, index)});
}

void placeStars(Proposal& p) {
    std::vector<Cell> cells = p.path;
    std::shuffle(cells.begin(), cells.end(), p.random);
    if (p.source != nullptr) {
        placeReworkStars(p, cells);
        return;
    }
    std::vector<engine::Vec2> chosen;
    for (const Cell& c : cells) {
        if (chosen.size() == 3) {
            break;
        }
        if (p.content(c) != Content::Path) {
            continue; // a piece stands there now
        }
        p.set(c, Content::Star);
        chosen.push_back(p.at(c));
    }
    while (chosen.size() < 3) {
        chosen.push_back(chosen.empty() ? p.layout.ball : chosen.back());
    }
    p.layout.stars = {chosen[0], chosen[1], chosen[2]};
}

void addShortcut(Proposal& p) {
    if (p.freePlayers.empty() || !p.goalCell || p.routeTurns.size() < 2) {
        return;
    }
    for (std::size_t r = 0; r + 1 < p.routeTurns.size(); ++r) {
        const RouteTurn& turn = p.routeTurns[r];
        const std::optional<Cell> c = shortcutCellFrom(p, turn, *p.goalCell);
        if (!c) {
            continue;
        }
        placeNextPlayer(p, *c);
        for (std::size_t t = 0; t < p.trail.size(); ++t) {
            if (p.trail[t] == turn.cell) {
                p.shortcutAt = t;
                break;
            }
        }
        return;
    }
}

bool placeGate(Proposal& p, bool starOnGate) {
    const std::vector<std::size_t> cells = p.singleCrossings();
    if (cells.size() < 2) {
        return false;
    }
    for (int attempt = 0; attempt < 12; ++attempt) {
        const std::size_t gateAt = cells[p.pick(1, cells.size() - 1)];
        const std::size_t toggleAt = cells[p.pick(0, cells.size() - 1)];
        if (toggleAt >= gateAt) {
            continue;
        }
        const Cell gate = p.trail[gateAt];
        const Cell toggle = p.trail[toggleAt];
        if (p.crossingsBefore(toggle, gateAt) % 2 != 1) {
            continue;
        }
        p.set(gate, Content::Kept);
        p.set(toggle, Content::Kept);
        p.layout.gate = GatePlacement{p.at(gate), p.at(toggle)};
        if (starOnGate) {
            p.layout.stars[p.pick(0, 2)] = p.at(gate);
        }
        return true;
    }
    return false;
}

bool placeOnRoute(Proposal& p, std::optional<engine::Vec2>& piece,
                  std::optional<engine::Vec2> preferred, std::optional<std::size_t> before) {
    std::vector<std::size_t> cells = p.singleCrossings();
    if (before) {
        std::erase_if(cells, [&](std::size_t t) { return t >= *before; });
    }
    if (cells.empty()) {
        return false;
    }
    Cell c = p.trail[cells[p.pick(0, cells.size() - 1)]];
    for (std::size_t t : cells) {
        if (preferred && p.at(p.trail[t]) == *preferred) {
            c = p.trail[t];
        }
    }
    p.set(c, Content::Kept);
    piece = p.at(c);
    return true;
}

bool moveAStarBehindItsSecondArea(Proposal& p) {
    const std::array<engine::Vec2, 3> areas = *magnetStarAreas(p.level).starAreas;
    std::size_t magnetAt = p.trail.size();
    for (std::size_t t = 0; t < p.trail.size(); ++t) {
        if (p.layout.magnet && p.at(p.trail[t]) == *p.layout.magnet) {
            magnetAt = t;
            break;
        }
    }
    std::vector<int> candidates;
    for (int k = 0; k < 3; ++k) {
        for (std::size_t t = magnetAt + 1; t < p.trail.size(); ++t) {
            const engine::Vec2 place = p.at(p.trail[t]);
            if (std::fabs(place.x - areas[k].x) <= 40.0f &&
                std::fabs(place.y - areas[k].y) <= 40.0f) {
                candidates.push_back(k);
                break;
            }
        }
    }
    if (candidates.empty()) {
        return false;
    }
    const int k = candidates[p.pick(0, candidates.size() - 1)];
    const std::optional<Cell> away = p.freeCellOffPath();
    if (!away) {
        return false;
    }
    p.set(*away, Content::Star);
    p.layout.stars[k] = p.at(*away);
    return true;
}

bool placeDecoyPlayer(Proposal& p) {
    if (p.source != nullptr) {
        for (const PlayerPlacement& player : p.source->players) {
            const std::optional<Cell> c = p.cellOf(player.position);
            const auto free = std::find(p.freePlayers.begin(), p.freePlayers.end(), player.index);
            if (c && free != p.freePlayers.end() && p.content(*c) == Content::Empty &&
                !p.besideTurnedGoal(*c)) {
                p.freePlayers.erase(free);
                p.set(*c, Content::Player);
                p.layout.players.push_back({player.index, player.position,
                                            p.keep() ? player.rotation : p.randomRotation()});
                return true;
            }
        }
    }
    std::vector<Cell> options = wrongTurnCells(p, false);
    if (options.empty()) {
        const std::optional<Cell> c = p.freeCellOffPath();
        if (!c) {
            return false;
        }
        options.push_back(*c);
    }
    placeNextPlayer(p, options[p.pick(0, options.size() - 1)]);
    return true;
}

bool placeReverserOffRoute(Proposal& p) {
    std::optional<Cell> c = p.freeCellOffPath();
    if (p.source != nullptr) {
        for (const ObstaclePlacement& o : p.source->obstacles) {
            const std::optional<Cell> theirs = p.cellOf(o.position);
            if (theirs && p.content(*theirs) == Content::Empty &&
                p.usedObstacles.count(o.index) == 0 && !p.besideTurnedGoal(*theirs) &&
                o.index < p.composition.obstacles) {
                c = theirs;
                p.nextObstacleIndex = o.index;
                break;
            }
        }
    }
    if (!c) {
        return false;
    }
    placeReverser(p, *c);
    return true;
}

bool placeOpponent(Proposal& p, int index, bool turned) {
    OpponentPlacement o{index, {}, std::nullopt, std::nullopt, std::nullopt};
    if (turned) {
        o.rotation = turnedOpponentRotation;
    }
    if (const std::optional<engine::Vec2> theirs = sourceOpponentPlace(p, index)) {
        o.position = *theirs;
        p.set(*p.cellOf(*theirs), Content::Reverser);
        p.layout.opponents.push_back(o);
        return true;
    }
    std::vector<Cell> options = wrongTurnCells(p, true);
    if (options.empty() || p.pick(0, 2) == 0) {
        const std::optional<Cell> c = p.freeCellOffPath();
        if (!c) {
            return false;
        }
        options = {*c};
    }
    const Cell c = options[p.pick(0, options.size() - 1)];
    p.set(c, Content::Reverser);
    o.position = p.at(c);
    p.layout.opponents.push_back(o);
    return true;
}

bool placeGear(Proposal& p, const PlannedGear& plan) {
    const std::vector<engine::Vec2> options = gearPlaces(p, plan);
    if (options.empty()) {
        return false;
    }
    GearPlacement gear;
    gear.slot = plan.slot;
    gear.position = options[p.pick(0, options.size() - 1)];
    if (p.source != nullptr) {
        for (const GearPlacement& theirs : p.source->gears) {
            const bool fits =
                std::find(options.begin(), options.end(), theirs.position) != options.end();
            if (theirs.slot == plan.slot && fits) {
                gear.position = theirs.position;
            }
        }
    }
    if (plan.swings) {
        gear.swing = GearSwing{plan.axis, plan.distance, plan.stepDuration};
    }
    p.layout.gears.push_back(gear);
    return true;
}

void addParkedPlayers(Proposal& p) {
    for (const ParkedPlayer& parked : parkedPlayers) {
        if (parked.level != p.level) {
            continue;
        }
        const bool early =
            p.level >= earlyParkedPlayerLevels.first && p.level <= earlyParkedPlayerLevels.last;
        const float rotation = early ? earlyParkedPlayerRotations[p.pick(0, 3)] : 225.0f;
        const engine::Vec2 where =
            parked.where == ParkedAt::FarRight
                ? engine::Vec2{parkedPlayerFarRightX, 350.0f}
                : engine::Vec2{100.0f + 120.0f * parked.index, parkedPlayerMinHeight};
        p.layout.players.push_back(PlayerPlacement{parked.index, where, rotation});
    }
    std::sort(p.layout.players.begin(), p.layout.players.end(),
              [](const PlayerPlacement& a, const PlayerPlacement& b) { return a.index < b.index; });
}

void applyTabledScales(Proposal& p) {
    if (const std::optional<float> goal = tabledScale(p.level, ScaledPiece::Goal)) {
        p.layout.goalScale = goal;
    }
    if (const std::optional<float> lock = tabledScale(p.level, ScaledPiece::GoalLock)) {
        p.layout.goalLockScale = lock;
    }
    for (OpponentPlacement& o : p.layout.opponents) {
        if (const std::optional<float> scale =
                tabledScale(p.level, ScaledPiece::Opponent, o.index)) {
            o.scale = scale;
        }
        if (const std::optional<float> scale =
                tabledScale(p.level, ScaledPiece::OpponentShadow, o.index)) {
            o.shadowScale = scale;
        }
    }
}

void startPlayersPastFullTurn(Proposal& p) {
    for (const PlayerRef& ref : playersPastFullTurn) {
        for (PlayerPlacement& player : p.layout.players) {
            if (ref.level == p.level && player.index == ref.index) {
                player.rotation = playerRotationPastFullTurn;
            }
        }
    }
}

} // namespace leveltools

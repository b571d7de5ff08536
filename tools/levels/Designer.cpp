#include "Designer.h"

#include "BudgetPlan.h"
#include "Lattice.h"
#include "NearCopy.h"
#include "PieceBoxes.h"
#include "RecordWriter.h"
#include "Rework.h"
#include "Solver.h"

#include "play/MagnetStarAreas.h"
#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>

namespace leveltools {

namespace {

enum class Content { Empty, Path, Ball, Player, Reverser, Goal, Star, Kept };

enum class ReverserKind { Obstacle, Block1, Block2 };

// One proposal under construction.
class Proposal {
public:
    Proposal(int level, std::mt19937& random, const LevelLayout* source = nullptr,
             int keepOneIn = 2)
        : level_(level), random_(random), source_(source), keepOneIn_(keepOneIn) {
        if (source != nullptr && !onLattice(*source)) {
            lattice_ = latticeFrom(*source);
        }
        board_.assign(lattice_.xs.size(), std::vector<Content>(lattice_.ys.size(), Content::Empty));
        composition_ = compositionOfLevel(level);
        for (int index = 0; index < 8; ++index) {
            if (!parkedPlayerOf(level, index)) {
                freePlayers_.push_back(index);
            }
        }
        if (freePlayers_.size() > static_cast<std::size_t>(composition_.players)) {
            freePlayers_.resize(composition_.players);
        }
        obstaclesLeft_ = composition_.obstacles;
        if (familyPlacedIn(PieceFamily::Block1, level)) {
            reversers_.push_back(ReverserKind::Block1);
        }
        if (familyPlacedIn(PieceFamily::Block2, level)) {
            reversers_.push_back(ReverserKind::Block2);
        }
    }

    std::optional<LevelLayout> build() {
        const Heading launch = headingOf(launchDirectionForLevel(level_));
        const Heading goalSide = openSideHeading(goalRotationForLevel(level_));
        Cell ball{pick(0, columnCount() - 1), pick(0, rowCount() - 1)};
        if (source_ != nullptr && keep()) {
            if (const std::optional<Cell> kept = cellOf(source_->ball)) {
                ball = *kept;
            }
        }
        if (!onBoard(step(ball, launch))) {
            return failAt(__LINE__);
        }
        set(ball, Content::Ball);
        layout_.ball = at(ball);
        keepSourcePieces();
        const int newPlayers = static_cast<int>(freePlayers_.size());
        // One player is kept back for the simpler route where there are enough.
        const int routeRoom = newPlayers >= 3 && level_ >= 13 ? newPlayers - 1 : newPlayers;
        const int routePlayers =
            routeRoom == 0 ? 0 : std::max(1, pick((routeRoom * 2 + 2) / 3, routeRoom));
        Cell pos = ball;
        Heading h = launch;
        bool done = false;
        for (int leg = 0; leg < 24 && !done; ++leg) {
            std::vector<Cell> free;
            Cell c = step(pos, h);
            std::optional<Cell> blocker;
            while (onBoard(c)) {
                const Content k = content(c);
                if (k == Content::Player || k == Content::Reverser || k == Content::Goal ||
                    k == Content::Ball) {
                    blocker = c;
                    break;
                }
                if (k == Content::Empty || k == Content::Path) {
                    free.push_back(c);
                }
                c = step(c, h);
            }
            const bool wantGoal = usedRoutePlayers_ >= routePlayers && h == goalSide;
            if (wantGoal) {
                // Turned across, the goal stands taller than the rows are apart.
                const bool across = std::fabs(goalRotationForLevel(level_)) == 90.0f;
                std::erase_if(free, [&](const Cell& c) {
                    for (const Cell& n : {Cell{c.i, c.j - 1}, Cell{c.i, c.j + 1}}) {
                        if (across && onBoard(n) && content(n) != Content::Empty &&
                            content(n) != Content::Path) {
                            return true;
                        }
                    }
                    return false;
                });
            }
            if (wantGoal && !free.empty()) {
                const Cell g = free[pick(std::min<int>(1, free.size() - 1), free.size() - 1)];
                goalCell_ = g;
                markPath(pos, g, h);
                set(g, Content::Goal);
                layout_.goal = at(g);
                done = true;
                break;
            }
            // Run into what stands in the way, or put something new on the line.
            const bool stuck = freePlayers_.empty() && obstaclesLeft_ == 0 && reversers_.empty();
            const bool meetBlocker = blocker && (free.empty() || stuck || pick(0, 3) == 0);
            if (meetBlocker) {
                const Content k = content(*blocker);
                markPath(pos, *blocker, h);
                if (k == Content::Player) {
                    const std::optional<Heading> out = turnFrom(*blocker, h);
                    if (!out) {
                        return failAt(__LINE__);
                    }
                    pos = *blocker;
                    h = *out;
                } else if (k == Content::Reverser) {
                    pos = *blocker;
                    h = reversed(h);
                } else {
                    return failAt(__LINE__); // the ball or the goal from the wrong side
                }
                continue;
            }
            if (free.empty()) {
                return failAt(__LINE__);
            }
            Cell target = free[pick(0, free.size() - 1)];
            // A rework's route turns on its source's players where it can.
            if (const std::optional<Cell> theirs = sourcePlayerCellAmong(free); theirs && keep()) {
                target = *theirs;
            }
            const bool canReverse = (obstaclesLeft_ > 0 || !reversers_.empty()) && leg > 0;
            const bool placePlayer = !freePlayers_.empty() &&
                                     (usedRoutePlayers_ < routePlayers || !canReverse) &&
                                     (!canReverse || pick(0, 3) != 0);
            markPath(pos, target, h);
            if (placePlayer) {
                const std::optional<Heading> out = newPlayerAt(target, h);
                if (!out) {
                    return failAt(__LINE__);
                }
                pos = target;
                h = *out;
            } else if (canReverse) {
                placeReverser(target);
                pos = target;
                h = reversed(h);
            } else {
                return failAt(__LINE__);
            }
        }
        if (!done || path_.size() < 3) {
            return failAt(__LINE__);
        }
        placeStars();
        addShortcut();
        const LevelShare share = shareOf(level_);
        if (familyPlacedIn(PieceFamily::Gate, level_) && !placeGate(share.starOnGate)) {
            return failAt(__LINE__);
        }
        const auto sourceHas = [this](std::optional<engine::Vec2> LevelLayout::*piece) {
            return source_ != nullptr ? source_->*piece : std::optional<engine::Vec2>{};
        };
        // The key before the simpler route leaves, where the route has room for it there.
        if (familyPlacedIn(PieceFamily::Key, level_) &&
            !placeOnRoute(layout_.key, sourceHas(&LevelLayout::key), shortcutAt_) &&
            !placeOnRoute(layout_.key, sourceHas(&LevelLayout::key))) {
            return failAt(__LINE__);
        }
        if (familyPlacedIn(PieceFamily::Blocker, level_) &&
            !placeOnRoute(layout_.blocker, sourceHas(&LevelLayout::blocker))) {
            return failAt(__LINE__);
        }
        if (familyPlacedIn(PieceFamily::Magnet, level_) &&
            !placeOnRoute(layout_.magnet, sourceHas(&LevelLayout::magnet))) {
            return failAt(__LINE__);
        }
        if (magnetStarAreas(level_).starAreas && !moveAStarBehindItsSecondArea()) {
            return failAt(__LINE__);
        }
        while (!freePlayers_.empty()) {
            if (!placeDecoyPlayer()) {
                return failAt(__LINE__);
            }
        }
        while (obstaclesLeft_ > 0 || !reversers_.empty()) {
            std::optional<Cell> c = freeCellOffPath();
            if (source_ != nullptr) {
                for (const ObstaclePlacement& o : source_->obstacles) {
                    const std::optional<Cell> theirs = cellOf(o.position);
                    if (theirs && content(*theirs) == Content::Empty &&
                        usedObstacles_.count(o.index) == 0 && !besideTurnedGoal(*theirs) &&
                        o.index < composition_.obstacles) {
                        c = theirs;
                        nextObstacleIndex_ = o.index;
                        break;
                    }
                }
            }
            if (!c) {
                return failAt(__LINE__);
            }
            placeReverser(*c);
        }
        for (std::size_t o = 0; o < share.opponentTurned.size(); ++o) {
            if (!placeOpponent(static_cast<int>(o), share.opponentTurned[o])) {
                return failAt(__LINE__);
            }
        }
        for (const PlannedGear& gear : share.gears) {
            if (!placeGear(gear, ball)) {
                return failAt(__LINE__);
            }
        }
        std::sort(layout_.gears.begin(), layout_.gears.end(),
                  [](const GearPlacement& a, const GearPlacement& b) { return a.slot < b.slot; });
        addParkedPlayers();
        applyTabledScales();
        // The two players that start a full turn round, at 405.
        for (const PlayerRef& ref : playersPastFullTurn) {
            for (PlayerPlacement& p : layout_.players) {
                if (ref.level == level_ && p.index == ref.index) {
                    p.rotation = playerRotationPastFullTurn;
                }
            }
        }
        return layout_;
    }

    int failedAt() const { return failedAt_; }

private:
    std::optional<LevelLayout> failAt(int line) {
        failedAt_ = line;
        return std::nullopt;
    }

    int failedAt_ = 0;

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    bool keep() { return pick(0, keepOneIn_ - 1) == 0; }

    int columnCount() const { return static_cast<int>(lattice_.xs.size()); }
    int rowCount() const { return static_cast<int>(lattice_.ys.size()); }
    engine::Vec2 at(Cell c) const { return {lattice_.xs[c.i], lattice_.ys[c.j]}; }
    bool onBoard(Cell c) const {
        return c.i >= 0 && c.i < columnCount() && c.j >= 0 && c.j < rowCount();
    }

    std::optional<Cell> cellOf(engine::Vec2 p) const {
        for (int i = 0; i < columnCount(); ++i) {
            for (int j = 0; j < rowCount(); ++j) {
                if (lattice_.xs[i] == p.x && lattice_.ys[j] == p.y) {
                    return Cell{i, j};
                }
            }
        }
        return std::nullopt;
    }

    // A rework starts from some of its source's players and obstacles where they stood: the
    // familiar board the new route finds its way through.
    void keepSourcePieces() {
        if (source_ == nullptr) {
            return;
        }
        for (const ObstaclePlacement& o : source_->obstacles) {
            const std::optional<Cell> c = cellOf(o.position);
            if (!c || o.index >= composition_.obstacles || content(*c) != Content::Empty ||
                obstaclesLeft_ == 0 || !keep()) {
                continue;
            }
            set(*c, Content::Reverser);
            usedObstacles_.insert(o.index);
            --obstaclesLeft_;
            layout_.obstacles.push_back(
                {o.index, o.position, tabledScale(level_, ScaledPiece::Obstacle, o.index)});
        }
    }
    int pick(int lo, std::size_t hi) { return pick(lo, static_cast<int>(hi)); }

    Content content(Cell c) const { return board_[c.i][c.j]; }
    void set(Cell c, Content k) { board_[c.i][c.j] = k; }

    void markPath(Cell from, Cell to, Heading h) {
        for (Cell c = step(from, h); onBoard(c); c = step(c, h)) {
            trail_.push_back(c);
            if (c == to) {
                break;
            }
            if (content(c) == Content::Empty) {
                set(c, Content::Path);
                path_.push_back(c);
            }
        }
    }

    std::optional<Heading> perpendicularWithRoom(Cell c, Heading in) {
        std::vector<Heading> ways;
        const bool vertical = in == Heading::Up || in == Heading::Down;
        for (Heading out : vertical ? std::vector<Heading>{Heading::Left, Heading::Right}
                                    : std::vector<Heading>{Heading::Up, Heading::Down}) {
            if (onBoard(step(c, out))) {
                ways.push_back(out);
            }
        }
        if (ways.empty()) {
            return std::nullopt;
        }
        return ways[pick(0, ways.size() - 1)];
    }

    // The cell of a source player, still free, whose index this level has still to place.
    std::optional<Cell> sourcePlayerCellAmong(const std::vector<Cell>& cells) const {
        if (source_ == nullptr) {
            return std::nullopt;
        }
        for (const PlayerPlacement& p : source_->players) {
            const std::optional<Cell> c = cellOf(p.position);
            const bool indexFree =
                std::find(freePlayers_.begin(), freePlayers_.end(), p.index) != freePlayers_.end();
            if (c && indexFree && std::find(cells.begin(), cells.end(), *c) != cells.end()) {
                return c;
            }
        }
        return std::nullopt;
    }

    // A new player takes its source player's index and, now and then, its rotation.
    const PlayerPlacement* sourcePlayerAt(Cell c) const {
        if (source_ == nullptr) {
            return nullptr;
        }
        for (const PlayerPlacement& p : source_->players) {
            if (p.position == at(c)) {
                return &p;
            }
        }
        return nullptr;
    }

    std::optional<Heading> newPlayerAt(Cell c, Heading in) {
        const std::optional<Heading> out = perpendicularWithRoom(c, in);
        if (!out) {
            return std::nullopt;
        }
        int index = freePlayers_.front();
        float rotation = randomRotation();
        if (const PlayerPlacement* theirs = sourcePlayerAt(c)) {
            const auto free = std::find(freePlayers_.begin(), freePlayers_.end(), theirs->index);
            if (free != freePlayers_.end()) {
                index = theirs->index;
                rotation = keep() ? theirs->rotation : rotation;
            }
        }
        freePlayers_.erase(std::find(freePlayers_.begin(), freePlayers_.end(), index));
        set(c, Content::Player);
        layout_.players.push_back(PlayerPlacement{index, at(c), rotation});
        routePlayerCells_.push_back({c, in, *out});
        ++usedRoutePlayers_;
        return out;
    }

    std::optional<Heading> turnFrom(Cell c, Heading in) {
        // A player met again turns the ball another way: a turn made during the flight.
        const std::optional<Heading> out = perpendicularWithRoom(c, in);
        if (!out || !rotationTurning(in, *out)) {
            return std::nullopt;
        }
        return out;
    }

    void placeReverser(Cell c) {
        set(c, Content::Reverser);
        if (!reversers_.empty()) {
            const ReverserKind kind = reversers_.back();
            reversers_.pop_back();
            if (kind == ReverserKind::Block1) {
                layout_.block1 = at(c);
            } else {
                layout_.block2 = Block2Placement{at(c), block2RotationOfLevel(level_)};
            }
            return;
        }
        int index = 0;
        while (usedObstacles_.count(index) > 0) {
            ++index;
        }
        if (nextObstacleIndex_ && usedObstacles_.count(*nextObstacleIndex_) == 0) {
            index = *nextObstacleIndex_;
        }
        nextObstacleIndex_.reset();
        usedObstacles_.insert(index);
        --obstaclesLeft_;
        layout_.obstacles.push_back(
            ObstaclePlacement{index, at(c), tabledScale(level_, ScaledPiece::Obstacle, index)});
    }

    void placeStars() {
        std::vector<Cell> cells = path_;
        std::shuffle(cells.begin(), cells.end(), random_);
        // A rework's star stays where its source had it whenever the new route passes there.
        if (source_ != nullptr) {
            std::array<std::optional<engine::Vec2>, 3> kept;
            for (int k = 0; k < 3; ++k) {
                const std::optional<Cell> c = cellOf(source_->stars[k]);
                if (c && content(*c) == Content::Path) {
                    set(*c, Content::Star);
                    kept[k] = at(*c);
                }
            }
            std::vector<engine::Vec2> others;
            for (const Cell& c : cells) {
                if (others.size() + 3 > 6 || content(c) != Content::Path) {
                    continue;
                }
                others.push_back(at(c));
            }
            std::size_t next = 0;
            for (int k = 0; k < 3; ++k) {
                if (kept[k]) {
                    layout_.stars[k] = *kept[k];
                } else if (next < others.size()) {
                    const std::optional<Cell> c = cellOf(others[next]);
                    set(*c, Content::Star);
                    layout_.stars[k] = others[next++];
                } else {
                    layout_.stars[k] = layout_.ball;
                }
            }
            return;
        }
        std::vector<engine::Vec2> chosen;
        for (const Cell& c : cells) {
            if (chosen.size() == 3) {
                break;
            }
            if (content(c) != Content::Path) {
                continue; // a piece stands there now
            }
            set(c, Content::Star);
            chosen.push_back(at(c));
        }
        while (chosen.size() < 3) {
            chosen.push_back(chosen.empty() ? layout_.ball : chosen.back());
        }
        layout_.stars = {chosen[0], chosen[1], chosen[2]};
    }

    // The free cells on the lines that a route player's other turn sends the ball along, up to
    // the first piece (or only the first free one on each line).
    std::vector<Cell> wrongTurnCells(bool firstOnly) const {
        std::vector<Cell> cells;
        for (const RouteTurn& turn : routePlayerCells_) {
            for (Heading other : {Heading::Up, Heading::Down, Heading::Left, Heading::Right}) {
                if (other == turn.out || other == reversed(turn.in)) {
                    continue;
                }
                for (Cell c = step(turn.cell, other); onBoard(c); c = step(c, other)) {
                    if (content(c) == Content::Empty && !besideTurnedGoal(c)) {
                        cells.push_back(c);
                        if (firstOnly) {
                            break;
                        }
                    }
                    if (content(c) != Content::Empty && content(c) != Content::Path) {
                        break;
                    }
                }
            }
        }
        return cells;
    }

    // A player on the line that a route player's other turn would send the ball along, so that
    // turning it the other way is a real choice; elsewhere when no such line has room.
    bool placeDecoyPlayer() {
        // A rework keeps its source's players where the new route leaves their places free.
        if (source_ != nullptr) {
            for (const PlayerPlacement& p : source_->players) {
                const std::optional<Cell> c = cellOf(p.position);
                const auto free = std::find(freePlayers_.begin(), freePlayers_.end(), p.index);
                if (c && free != freePlayers_.end() && content(*c) == Content::Empty &&
                    !besideTurnedGoal(*c)) {
                    freePlayers_.erase(free);
                    set(*c, Content::Player);
                    layout_.players.push_back(
                        {p.index, p.position, keep() ? p.rotation : randomRotation()});
                    return true;
                }
            }
        }
        std::vector<Cell> options = wrongTurnCells(false);
        if (options.empty()) {
            const std::optional<Cell> c = freeCellOffPath();
            if (!c) {
                return false;
            }
            options.push_back(*c);
        }
        const Cell c = options[pick(0, options.size() - 1)];
        const int index = freePlayers_.front();
        freePlayers_.erase(freePlayers_.begin());
        set(c, Content::Player);
        layout_.players.push_back(PlayerPlacement{index, at(c), randomRotation()});
        return true;
    }

    // Beside a goal turned across, no piece fits above or below it.
    bool besideTurnedGoal(Cell c) const {
        return goalCell_ && std::fabs(goalRotationForLevel(level_)) == 90.0f &&
               c.i == goalCell_->i && std::abs(c.j - goalCell_->j) == 1;
    }

    std::optional<Cell> freeCellOffPath() {
        std::vector<Cell> cells;
        for (int i = 0; i < columnCount(); ++i) {
            for (int j = 0; j < rowCount(); ++j) {
                if (board_[i][j] == Content::Empty && !besideTurnedGoal({i, j})) {
                    cells.push_back({i, j});
                }
            }
        }
        if (cells.empty()) {
            return std::nullopt;
        }
        return cells[pick(0, cells.size() - 1)];
    }

    // How many times the route crosses a cell before the crossing at `until` in its trail.
    int crossingsBefore(Cell c, std::size_t until) const {
        int count = 0;
        for (std::size_t t = 0; t < until && t < trail_.size(); ++t) {
            count += trail_[t] == c ? 1 : 0;
        }
        return count;
    }

    // Route cells that the ball crosses once and that hold nothing yet.
    std::vector<std::size_t> singleCrossings() const {
        std::vector<std::size_t> found;
        for (std::size_t t = 0; t < trail_.size(); ++t) {
            const Cell c = trail_[t];
            if (content(c) == Content::Path && crossingsBefore(c, trail_.size()) == 1 &&
                !besideTurnedGoal(c)) {
                found.push_back(t);
            }
        }
        return found;
    }

    // Three stars should ask for more than reaching the goal: a player that an early turn of the
    // route can send the ball to, and that can send it on into the goal (from any side), makes a
    // simpler route that leaves stars behind.
    void addShortcut() {
        if (freePlayers_.empty() || !goalCell_ || routePlayerCells_.size() < 2) {
            return;
        }
        const Cell goal = *goalCell_;
        const auto clearBetween = [this](Cell a, Cell b) {
            const int di = (b.i > a.i) - (b.i < a.i);
            const int dj = (b.j > a.j) - (b.j < a.j);
            for (Cell c{a.i + di, a.j + dj}; !(c == b); c = Cell{c.i + di, c.j + dj}) {
                const Content k = content(c);
                if (k != Content::Empty && k != Content::Path && k != Content::Star) {
                    return false;
                }
            }
            return true;
        };
        for (std::size_t r = 0; r + 1 < routePlayerCells_.size(); ++r) {
            const RouteTurn& turn = routePlayerCells_[r];
            for (Heading other : {Heading::Up, Heading::Down, Heading::Left, Heading::Right}) {
                if (other == turn.out || other == reversed(turn.in)) {
                    continue;
                }
                for (Cell c = step(turn.cell, other); onBoard(c); c = step(c, other)) {
                    const Content k = content(c);
                    if (k != Content::Empty && k != Content::Path) {
                        break;
                    }
                    const bool aligned = (c.i == goal.i) != (c.j == goal.j);
                    if (k == Content::Empty && aligned && !besideTurnedGoal(c) &&
                        clearBetween(c, goal)) {
                        const int index = freePlayers_.front();
                        freePlayers_.erase(freePlayers_.begin());
                        set(c, Content::Player);
                        layout_.players.push_back({index, at(c), randomRotation()});
                        for (std::size_t t = 0; t < trail_.size(); ++t) {
                            if (trail_[t] == turn.cell) {
                                shortcutAt_ = t;
                                break;
                            }
                        }
                        return;
                    }
                }
            }
        }
    }

    // On the levels whose magnet gives the stars second areas at fixed points, one star stands
    // off the route where the ball never comes, and the route, once it has the magnet, runs
    // through that star's second area.
    bool moveAStarBehindItsSecondArea() {
        const std::array<engine::Vec2, 3> areas = *magnetStarAreas(level_).starAreas;
        std::size_t magnetAt = trail_.size();
        for (std::size_t t = 0; t < trail_.size(); ++t) {
            if (layout_.magnet && at(trail_[t]) == *layout_.magnet) {
                magnetAt = t;
                break;
            }
        }
        std::vector<int> candidates;
        for (int k = 0; k < 3; ++k) {
            for (std::size_t t = magnetAt + 1; t < trail_.size(); ++t) {
                const engine::Vec2 p = at(trail_[t]);
                if (std::fabs(p.x - areas[k].x) <= 40.0f && std::fabs(p.y - areas[k].y) <= 40.0f) {
                    candidates.push_back(k);
                    break;
                }
            }
        }
        if (candidates.empty()) {
            return false;
        }
        const int k = candidates[pick(0, candidates.size() - 1)];
        const std::optional<Cell> away = freeCellOffPath();
        if (!away) {
            return false;
        }
        set(*away, Content::Star);
        layout_.stars[k] = at(*away);
        return true;
    }

    // `before`: only where the route gets before that point of its trail.
    bool placeOnRoute(std::optional<engine::Vec2>& piece,
                      std::optional<engine::Vec2> preferred = std::nullopt,
                      std::optional<std::size_t> before = std::nullopt) {
        std::vector<std::size_t> cells = singleCrossings();
        if (before) {
            std::erase_if(cells, [&](std::size_t t) { return t >= *before; });
        }
        if (cells.empty()) {
            return false;
        }
        Cell c = trail_[cells[pick(0, cells.size() - 1)]];
        for (std::size_t t : cells) {
            if (preferred && at(trail_[t]) == *preferred) {
                c = trail_[t];
            }
        }
        set(c, Content::Kept);
        piece = at(c);
        return true;
    }

    // The gate on the route, open when the ball gets there: the route has crossed the toggle
    // switch an odd number of times before. With a star on the gate, the star is only reached
    // through the open gate.
    bool placeGate(bool starOnGate) {
        const std::vector<std::size_t> cells = singleCrossings();
        if (cells.size() < 2) {
            return false;
        }
        for (int attempt = 0; attempt < 12; ++attempt) {
            const std::size_t gateAt = cells[pick(1, cells.size() - 1)];
            const std::size_t toggleAt = cells[pick(0, cells.size() - 1)];
            if (toggleAt >= gateAt) {
                continue;
            }
            const Cell gate = trail_[gateAt];
            const Cell toggle = trail_[toggleAt];
            if (crossingsBefore(toggle, gateAt) % 2 != 1) {
                continue;
            }
            set(gate, Content::Kept);
            set(toggle, Content::Kept);
            layout_.gate = GatePlacement{at(gate), at(toggle)};
            if (starOnGate) {
                layout_.stars[pick(0, 2)] = at(gate);
            }
            return true;
        }
        return false;
    }

    bool placeOpponent(int index, bool turned) {
        if (source_ != nullptr) {
            for (const OpponentPlacement& o : source_->opponents) {
                const std::optional<Cell> c = cellOf(o.position);
                if (o.index == index && c && content(*c) == Content::Empty &&
                    !besideTurnedGoal(*c)) {
                    set(*c, Content::Reverser);
                    OpponentPlacement kept{index, o.position, std::nullopt, std::nullopt,
                                           std::nullopt};
                    if (turned) {
                        kept.rotation = turnedOpponentRotation;
                    }
                    layout_.opponents.push_back(kept);
                    return true;
                }
            }
        }
        // Where a wrong turn leads, when such a line has room; elsewhere otherwise.
        std::vector<Cell> options = wrongTurnCells(true);
        if (options.empty() || pick(0, 2) == 0) {
            const std::optional<Cell> c = freeCellOffPath();
            if (!c) {
                return false;
            }
            options = {*c};
        }
        const Cell c = options[pick(0, options.size() - 1)];
        set(c, Content::Reverser);
        OpponentPlacement o{index, at(c), std::nullopt, std::nullopt, std::nullopt};
        if (turned) {
            o.rotation = turnedOpponentRotation;
        }
        layout_.opponents.push_back(o);
        return true;
    }

    // A gear across the route's lines, clear of the resting ball for the whole of its swing.
    bool placeGear(const PlannedGear& plan, Cell ball) {
        std::vector<engine::Vec2> options;
        const float reach = std::fabs(plan.distance);
        if (plan.axis == SwingAxis::Y) {
            for (int i = 0; i < columnCount(); ++i) {
                const bool crossed = std::any_of(trail_.begin(), trail_.end(),
                                                 [i](const Cell& c) { return c.i == i; });
                if (crossed && i != ball.i) {
                    options.push_back({lattice_.xs[i], plan.startHeight});
                }
            }
        } else {
            for (int j = 0; j < rowCount(); ++j) {
                const bool crossed = std::any_of(trail_.begin(), trail_.end(),
                                                 [j](const Cell& c) { return c.j == j; });
                if (crossed && j != ball.j) {
                    const float x = std::clamp(520.0f, 60.0f + reach, 964.0f - reach);
                    options.push_back({x, lattice_.ys[j]});
                }
            }
        }
        if (options.empty()) {
            return false;
        }
        GearPlacement gear;
        gear.slot = plan.slot;
        gear.position = options[pick(0, options.size() - 1)];
        if (source_ != nullptr) {
            for (const GearPlacement& theirs : source_->gears) {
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
        layout_.gears.push_back(gear);
        return true;
    }

    void applyTabledScales() {
        if (const std::optional<float> goal = tabledScale(level_, ScaledPiece::Goal)) {
            layout_.goalScale = goal;
        }
        if (const std::optional<float> lock = tabledScale(level_, ScaledPiece::GoalLock)) {
            layout_.goalLockScale = lock;
        }
        for (OpponentPlacement& o : layout_.opponents) {
            if (const std::optional<float> scale =
                    tabledScale(level_, ScaledPiece::Opponent, o.index)) {
                o.scale = scale;
            }
            if (const std::optional<float> scale =
                    tabledScale(level_, ScaledPiece::OpponentShadow, o.index)) {
                o.shadowScale = scale;
            }
        }
    }

    void addParkedPlayers() {
        for (const ParkedPlayer& parked : parkedPlayers) {
            if (parked.level != level_) {
                continue;
            }
            const bool early =
                level_ >= earlyParkedPlayerLevels.first && level_ <= earlyParkedPlayerLevels.last;
            const float rotation = early ? earlyParkedPlayerRotations[pick(0, 3)] : 225.0f;
            const engine::Vec2 where =
                parked.where == ParkedAt::FarRight
                    ? engine::Vec2{parkedPlayerFarRightX, 350.0f}
                    : engine::Vec2{100.0f + 120.0f * parked.index, parkedPlayerMinHeight};
            layout_.players.push_back(PlayerPlacement{parked.index, where, rotation});
        }
        std::sort(
            layout_.players.begin(), layout_.players.end(),
            [](const PlayerPlacement& a, const PlayerPlacement& b) { return a.index < b.index; });
    }

    // Weighted as the whole game's rotations must come out: 225 most often, then 135, then 315.
    float randomRotation() {
        const int roll = pick(0, 8);
        return roll < 4 ? 225.0f : roll < 7 ? 135.0f : 315.0f;
    }

    struct RouteTurn {
        Cell cell;
        Heading in;
        Heading out;
    };

    int level_;
    std::mt19937& random_;
    const LevelLayout* source_ = nullptr;
    int keepOneIn_ = 2;
    std::set<int> usedObstacles_;
    std::optional<int> nextObstacleIndex_; // the index a kept obstacle had in the source
    Lattice lattice_;
    std::vector<std::vector<Content>> board_;
    Composition composition_;
    std::vector<int> freePlayers_;
    std::vector<ReverserKind> reversers_;
    int obstaclesLeft_ = 0;
    int usedRoutePlayers_ = 0;
    std::vector<Cell> path_;
    std::optional<Cell> goalCell_;
    std::optional<std::size_t> shortcutAt_; // where the simpler route leaves the three-star one
    std::vector<Cell> trail_; // every cell the route crosses, in order, again when crossed again
    std::vector<RouteTurn> routePlayerCells_;
    LevelLayout layout_;
};

// The design aid's notes go straight to the error stream, so that a long search shows its way.
struct DesignNotes {
    template <typename T> DesignNotes& operator<<(const T& v) {
        std::ostringstream line;
        line << v;
        std::fputs(line.str().c_str(), stderr);
        return *this;
    }
};

} // namespace

std::optional<Design> designLevel(LevelStage& stage, const DesignRequest& request,
                                  std::string* log) {
    std::mt19937 random(request.seed * 7919u + static_cast<unsigned>(request.level));
    std::optional<Design> best;
    DesignNotes notes;
    (void)log;
    int built = 0, solved = 0, kept = 0;
    const bool rework =
        request.level >= reworkedLevels.first && request.level < reworkedLevels.last;
    const int sourceLevel = reworkSourceLevel(request.level);
    const LevelLayout* source = rework ? findLevelLayout(sourceLevel) : nullptr;
    std::optional<SourcePlay> sourcePlay;
    if (source != nullptr) {
        sourcePlay = playSource(stage, sourceLevel, *source, request.levelsDir);
    }
    if (rework && (source == nullptr || !sourcePlay)) {
        notes << "level " << request.level << " reworks level " << sourceLevel
              << ", which has no record or script yet\n";
        return std::nullopt;
    }
    for (int t = 0; t < request.tries; ++t) {
        std::optional<LevelLayout> layout;
        if (rework && request.level == mostKept.level) {
            layout = nearCopy(request.level, *source, random);
        } else {
            // The rework that keeps fewest of its source's placements keeps them more rarely.
            const int keepOneIn = request.level == fewestKept.level
                                      ? 3 + static_cast<int>(random() % 4)
                                      : 1 + static_cast<int>(random() % 2);
            Proposal proposal(request.level, random, source, keepOneIn);
            layout = proposal.build();
            if (!layout && request.verbose) {
                notes << "try " << t << ": no layout (" << proposal.failedAt() << ")\n";
            }
        }
        if (!layout) {
            continue;
        }
        if (source != nullptr) {
            const int keptHere = placementsKept(*layout, *source);
            const int of = static_cast<int>(placementsOf(*source).size());
            const bool exact = request.level == fewestKept.level || request.level == mostKept.level;
            const int wanted = request.level == fewestKept.level ? fewestKept.kept : mostKept.kept;
            if (exact ? keptHere != wanted
                      : keptHere * fewestKept.of < fewestKept.kept * of ||
                            keptHere * mostKept.of > mostKept.kept * of) {
                notes << "try " << t << ": keeps " << keptHere << " of " << of << "\n";
                continue;
            }
        }
        if (const std::vector<std::string> o = overlappingPieces(request.level, *layout);
            !o.empty()) {
            notes << "try " << t << ": " << o.front() << "\n";
            continue;
        }
        ++built;
        SolveRequest solveRequest;
        solveRequest.level = request.level;
        solveRequest.layout = &*layout;
        solveRequest.runLimit = request.runLimit;
        solveRequest.shotFrames = shotFramesFor(*layout);
        if (!solveRequest.shotFrames.empty()) {
            solveRequest.runLimit = std::min(request.runLimit, request.gearRunLimit);
            solveRequest.frameLimit = 60 * 40;
        }
        solveRequest.accept = fairThreeStarWin(*layout);
        const SolveResult solution = solve(stage, solveRequest);
        if (!solution.solution) {
            notes << "try " << t << ": unsolved in " << solution.runs << " runs\n";
            continue;
        }
        ++solved;
        const TimedScript script = timeSolution(request.level, *layout, *solution.solution);
        if (script.tapsInFlight() < request.minTapsInFlight ||
            script.tapsInFlight() > request.maxTapsInFlight) {
            continue;
        }
        const CheckReport report = checkScript(stage, request.level, *layout, script);
        const std::vector<std::string> faults = report.faults(request.level);
        if (!faults.empty() || report.shareMet() < request.minShareMet) {
            notes << "try " << t << ": "
                  << (faults.empty() ? "share met " + std::to_string(report.shareMet())
                                     : faults.front())
                  << "\n";
            continue;
        }
        const Difficulty difficulty = difficultyOf(report, script);
        if (sourcePlay && !isNewPuzzleOnItsSourcesBoard(*sourcePlay, report, script)) {
            notes << "try " << t << ": the same route as its source's, or easier\n";
            continue;
        }
        ++kept;
        const double miss = std::fabs(difficulty.score() - request.targetScore);
        if (!best || miss < std::fabs(best->difficulty.score() - request.targetScore)) {
            best = Design{*layout, script, report, difficulty};
            notes << "try " << t << ": score " << difficulty.score() << " taps " << difficulty.taps
                  << " in flight " << difficulty.turnsInFlight << " met " << report.piecesMet << "/"
                  << report.placedPieces << "\n";
        }
        if (miss <= request.tolerance / 2.0) {
            break;
        }
    }
    notes << "built " << built << ", solved " << solved << ", kept " << kept << "\n";

    if (best && std::fabs(best->difficulty.score() - request.targetScore) > request.tolerance) {
        return best; // the caller decides whether a miss of the target is acceptable
    }
    return best;
}

} // namespace leveltools

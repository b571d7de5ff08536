#include "LayoutSearch.h"

#include "Checker.h"
#include "Designer.h"
#include "PieceBoxes.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelTables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <sstream>
#include <tuple>
#include <utility>

namespace leveltools {

namespace {

using engine::Vec2;

// The least-squares fits through the given levels' difficulties and encounters as the level
// table measures them, d = a + b ln L: the curve the designed levels are laid along.
constexpr double curveA = 1.0;
constexpr double curveB = 5.63;
constexpr double encountersA = -0.56;
constexpr double encountersB = 4.19;

double curveAt(int level) {
    return curveA + curveB * std::log(static_cast<double>(level));
}

double encountersAt(int level) {
    return encountersA + encountersB * std::log(static_cast<double>(level));
}

// The first page eases in: the turn in flight is level 4's one idea, repeated by the two after
// it with time to spare, before the levels combine it with the rest.
constexpr int firstInFlightLevel = 4;
constexpr int lastTeachingLevel = 6;
constexpr long teachingWindow = 30;

constexpr float latticeX[] = {100, 220, 340, 460, 580, 700, 820, 940};
constexpr float latticeY[] = {80, 190, 300, 410, 520, 630};

} // namespace

namespace {

// How many of its source's placements a rework keeps, at least and at most.
std::pair<int, int> keptShareOf(int rework, const LevelLayout& source) {
    const int of = static_cast<int>(placementsOf(source).size());
    if (rework == fewestKept.level || rework == mostKept.level) {
        const KeptShare& end = rework == fewestKept.level ? fewestKept : mostKept;
        return {end.kept, end.kept};
    }
    return {(of * fewestKept.kept + fewestKept.of - 1) / fewestKept.of,
            of * mostKept.kept / mostKept.of};
}

} // namespace

RedesignGoal redesignGoalFor(int level) {
    RedesignGoal goal;
    const double curve = curveAt(level);
    if (level < 13) {
        goal.difficulty = level < firstInFlightLevel ? 0.75 * curve : 0.7 * curve;
        goal.tolerance = 0.4;
        goal.inFlightNeeded = level >= firstInFlightLevel ? 1 : 0;
        goal.minWindow = level >= firstInFlightLevel && level <= lastTeachingLevel ? teachingWindow
                                                                                   : goal.minWindow;
    } else if (level <= 24) {
        goal.difficulty = 0.8 * curve;
        goal.inFlightNeeded = 1;
        goal.minEncounters = static_cast<int>(std::ceil(0.6 * encountersAt(level)));
    } else {
        // Below the curve's middle: the given levels' own scripts are not their easiest routes,
        // and a designed level's script is.
        goal.difficulty = 0.9 * curve;
        goal.tolerance = 0.1;
        goal.inFlightNeeded = level >= 37 ? 2 : 1;
        goal.minEncounters = static_cast<int>(std::ceil(0.85 * encountersAt(level)));
    }
    goal.minShareMet = level >= 13 ? 0.9 : 0.0;
    goal.fewerStarsRoute = level >= 13;
    goal.shotAloneMayWin = level == 1 || compositionOfLevel(level).players == 0;
    if (compositionOfLevel(level).players == 0) {
        goal.inFlightNeeded = 0;
    }
    if (level >= reworkedLevels.first && level < reworkedLevels.last) {
        goal.source = findLevelLayout(reworkSourceLevel(level));
        if (goal.source != nullptr) {
            std::tie(goal.keptAtLeast, goal.keptAtMost) = keptShareOf(level, *goal.source);
        }
    }
    const int reworkLevel = reworkSourceLevel(level);
    if (reworkLevel >= reworkedLevels.first && reworkLevel < reworkedLevels.last) {
        goal.rework = findLevelLayout(reworkLevel);
        if (goal.rework != nullptr) {
            if (const LevelLayout* self = findLevelLayout(level)) {
                std::tie(goal.reworkKeptAtLeast, goal.reworkKeptAtMost) =
                    keptShareOf(reworkLevel, *self);
            }
        }
    }
    return goal;
}

RedesignGoal standingRulesGoal(int level) {
    RedesignGoal goal = redesignGoalFor(level);
    goal.tolerance = 10.0;
    goal.inFlightNeeded = 0;
    goal.minEncounters = 0;
    goal.minShareMet = 0.0;
    return goal;
}

RedesignGoal inFlightRulesGoal(int level) {
    RedesignGoal goal = standingRulesGoal(level);
    goal.inFlightNeeded = redesignGoalFor(level).inFlightNeeded;
    goal.minShareMet = level >= 13 ? 0.8 : 0.0;
    return goal;
}

RedesignGoal relaxedGoal(RedesignGoal goal) {
    goal.minEncounters = static_cast<int>(std::floor(0.8 * goal.minEncounters));
    goal.tolerance = std::max(goal.tolerance, 0.18);
    goal.minShareMet = std::min(goal.minShareMet, 0.85);
    return goal;
}

namespace {

bool entersGoalFromOpenSide(int level, const board::Route& route) {
    for (const board::Event& e : route.events) {
        if (e.kind == board::EventKind::Goal) {
            return headingOf(e.in) == openSideHeading(goalRotationForLevel(level));
        }
    }
    return false;
}

// Adds what a rule costs when it is missed, and remembers the first one missed.
struct Tally {
    double cost = 0.0;
    std::string first;
    void miss(double amount, const std::string& why) {
        if (amount <= 0.0) {
            return;
        }
        cost += amount;
        if (first.empty()) {
            first = why;
        }
    }
};

bool shotAloneWins(const board::Board& b) {
    const std::vector<long> frames = board::shotFramesToTry(b, board::earliestShot(b, 0));
    for (std::size_t i = 0; i < frames.size(); i += 2) {
        if (board::shotAlone(b, frames[i]).ending == board::Ending::Won) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace {

std::optional<board::Route> knownRouteOn(const board::Board& b,
                                         const std::optional<board::Route>& known, board::Aim aim) {
    if (!known) {
        return std::nullopt;
    }
    for (const long shot : board::shotFramesToTry(b, known->shotFrame)) {
        std::optional<board::Route> r = board::replayRoute(b, *known, shot, {});
        if (r && board::wins(r->end, aim)) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace

LayoutVerdict judgeLayout(int level, const LevelLayout& layout, const RedesignGoal& goal,
                          const KnownRoutes& known) {
    LayoutVerdict verdict;
    const std::size_t apart = overlappingPieces(level, layout).size();
    if (apart > 0) {
        // Still ranked, so that a search from a crowded record can walk out of it.
        verdict.cost = 1000.0 + 50.0 * static_cast<double>(apart);
        verdict.shortfall = "pieces stand on each other";
        return verdict;
    }
    verdict.playable = true;
    Tally tally;
    // A gear over a piece plays as before and only hides it, so the board is still judged on its
    // route: a search can then slide the gear aside without losing the puzzle it starts from.
    tally.miss(40.0 * static_cast<double>(gearsOutOfSight(level, layout).size()),
               "a gear hides a piece");
    if (goal.source != nullptr) {
        const int kept = placementsKept(layout, *goal.source);
        tally.miss(3.0 * std::max(goal.keptAtLeast - kept, kept - goal.keptAtMost),
                   "keeps " + std::to_string(kept) + " of its source's placements");
    }
    if (goal.rework != nullptr) {
        const int kept = placementsKept(*goal.rework, layout);
        tally.miss(3.0 * std::max(goal.reworkKeptAtLeast - kept, kept - goal.reworkKeptAtMost),
                   "its rework keeps " + std::to_string(kept) + " of its placements");
    }
    const board::Board b = board::Board::of(level, layout);
    if (!goal.shotAloneMayWin && shotAloneWins(b)) {
        tally.miss(30.0, "the shot alone reaches the goal");
    }
    board::SearchLimits limits;
    limits.ranking = board::Ranking::Difficulty;
    limits.fairWindow = goal.minWindow;
    limits.expansions = 8000;
    verdict.route = board::cheapestRoute(b, board::Aim::ThreeStars, limits);
    if (!verdict.route) {
        verdict.route = knownRouteOn(b, known.threeStars, board::Aim::ThreeStars);
    }
    if (!verdict.route) {
        // A board that can at least be won is nearer a puzzle than one that cannot, and each
        // star its best win collects nearer still: that slope lets a search climb out.
        board::SearchLimits anyWin;
        anyWin.expansions = 3000;
        const std::optional<board::Route> win =
            board::cheapestRoute(b, board::Aim::FewerStars, anyWin);
        const double nearer = win ? 100.0 + 50.0 * std::popcount(win->end.starsMask) : 0.0;
        verdict.cost = 500.0 - nearer + tally.cost;
        verdict.shortfall = "no three-star route";
        return verdict;
    }
    const board::Route& r = *verdict.route;
    verdict.difficulty = board::difficultyInThirds(r.taps, r.turnsInFlight, r.end.encounters) / 3.0;
    const double off = std::fabs(verdict.difficulty - goal.difficulty) / goal.difficulty;
    tally.cost += 10.0 * off;
    tally.miss(verdict.difficulty < goal.atLeast ? 2.0 + goal.atLeast - verdict.difficulty : 0.0,
               "easier than the board it starts from");
    tally.miss(goal.atMost > 0.0 && verdict.difficulty > goal.atMost
                   ? 2.0 + verdict.difficulty - goal.atMost
                   : 0.0,
               "harder than the ceiling asked for");
    verdict.inFlightNeeded = board::inFlightTurnsNeeded(b, r);
    tally.miss(6.0 * (goal.inFlightNeeded - verdict.inFlightNeeded), "too few turns in flight");
    tally.miss(0.7 * (goal.minEncounters - r.end.encounters), "too few encounters");
    verdict.shareMet = b.placedPieces == 0
                           ? 1.0
                           : static_cast<double>(std::popcount(r.end.piecesMet)) / b.placedPieces;
    tally.miss(15.0 * (goal.minShareMet - verdict.shareMet), "pieces left out of the route");
    if (!entersGoalFromOpenSide(level, r)) {
        tally.miss(10.0, "enters the goal from a closed side");
    }
    if (goal.fewerStarsRoute) {
        board::SearchLimits fewer;
        fewer.expansions = 4000;
        verdict.fewerStars = board::cheapestRoute(b, board::Aim::FewerStars, fewer);
        if (!verdict.fewerStars) {
            verdict.fewerStars = knownRouteOn(b, known.fewerStars, board::Aim::FewerStars);
        }
        tally.miss(verdict.fewerStars ? 0.0 : 5.0, "no route with fewer stars");
    }
    const bool onTarget = off <= goal.tolerance;
    if (tally.first.empty() && onTarget && goal.inFlightNeeded > 0) {
        // Needed in flight also means no other route wins with fewer turns there.
        board::SearchLimits fewerTurns;
        fewerTurns.maxTurnsInFlight = goal.inFlightNeeded - 1;
        fewerTurns.fairWindow = goal.minWindow;
        fewerTurns.expansions = 12000;
        const std::optional<bool> easier = board::anyRoute(b, board::Aim::ThreeStars, fewerTurns);
        tally.miss(easier.value_or(true) ? 4.0 : 0.0, "wins with fewer turns in flight");
    }
    verdict.cost = tally.cost;
    verdict.shortfall = tally.first.empty() && !onTarget ? "off the curve" : tally.first;
    verdict.meetsGoal = tally.first.empty() && onTarget;
    return verdict;
}

namespace {

// A position of the record that the search may move.
enum class SlotKind {
    Ball,
    Goal,
    Star,
    Player,
    Obstacle,
    Opponent,
    Block1,
    Block2,
    Gate,
    Toggle,
    Key,
    Magnet,
    Blocker,
    Gear
};

struct Slot {
    SlotKind kind = SlotKind::Ball;
    std::size_t index = 0;
};

Vec2& positionOf(LevelLayout& l, Slot s) {
    switch (s.kind) {
    case SlotKind::Ball:
        return l.ball;
    case SlotKind::Goal:
        return l.goal;
    case SlotKind::Star:
        return l.stars[s.index];
    case SlotKind::Player:
        return l.players[s.index].position;
    case SlotKind::Obstacle:
        return l.obstacles[s.index].position;
    case SlotKind::Opponent:
        return l.opponents[s.index].position;
    case SlotKind::Block1:
        return *l.block1;
    case SlotKind::Block2:
        return l.block2->position;
    case SlotKind::Gate:
        return l.gate->gate;
    case SlotKind::Toggle:
        return l.gate->toggleSwitch;
    case SlotKind::Key:
        return *l.key;
    case SlotKind::Magnet:
        return *l.magnet;
    case SlotKind::Blocker:
        return *l.blocker;
    case SlotKind::Gear:
        return l.gears[s.index].position;
    }
    return l.ball;
}

// The star that the rules put on the gate moves with it.
std::optional<std::size_t> starOnGate(const LevelLayout& l) {
    for (std::size_t i = 0; l.gate && i < l.stars.size(); ++i) {
        if (l.stars[i] == l.gate->gate) {
            return i;
        }
    }
    return std::nullopt;
}

int starsOnGate(const LevelLayout& l) {
    return l.gate ? static_cast<int>(std::count(l.stars.begin(), l.stars.end(), l.gate->gate)) : 0;
}

std::vector<Slot> slotsOf(int level, const LevelLayout& l) {
    std::vector<Slot> slots = {{SlotKind::Ball, 0}, {SlotKind::Goal, 0}};
    const std::optional<std::size_t> tied = starOnGate(l);
    for (std::size_t i = 0; i < l.stars.size(); ++i) {
        if (tied != i) {
            slots.push_back({SlotKind::Star, i});
        }
    }
    for (std::size_t i = 0; i < l.players.size(); ++i) {
        if (!parkedPlayerOf(level, l.players[i].index)) {
            slots.push_back({SlotKind::Player, i});
        }
    }
    for (std::size_t i = 0; i < l.obstacles.size(); ++i) {
        slots.push_back({SlotKind::Obstacle, i});
    }
    for (std::size_t i = 0; i < l.opponents.size(); ++i) {
        slots.push_back({SlotKind::Opponent, i});
    }
    const auto add = [&](bool present, SlotKind kind) {
        if (present) {
            slots.push_back({kind, 0});
        }
    };
    add(l.block1.has_value(), SlotKind::Block1);
    add(l.block2.has_value(), SlotKind::Block2);
    add(l.gate.has_value(), SlotKind::Gate);
    add(l.gate.has_value(), SlotKind::Toggle);
    add(l.key.has_value(), SlotKind::Key);
    add(l.magnet.has_value(), SlotKind::Magnet);
    add(l.blocker.has_value(), SlotKind::Blocker);
    for (std::size_t i = 0; i < l.gears.size(); ++i) {
        slots.push_back({SlotKind::Gear, i});
    }
    return slots;
}

void place(LevelLayout& l, Slot s, Vec2 at) {
    const std::optional<std::size_t> tied = starOnGate(l);
    if (s.kind == SlotKind::Gear) {
        // A gear swinging along y keeps its height: the whole game's budget counts the heights
        // its swings start at, so a gear only slides sideways along them.
        const GearPlacement& gear = l.gears[s.index];
        if (gear.swing && gear.swing->axis == SwingAxis::Y) {
            at.y = gear.position.y;
        }
    }
    positionOf(l, s) = at;
    if (s.kind == SlotKind::Gate && tied) {
        l.stars[*tied] = at;
    }
}

// The places the pieces may stand: the lattice, and for a board that keeps some of an
// off-lattice source's places, those places too.
std::vector<Vec2> placesFor(int level, const LevelLayout& start, const LevelLayout* source) {
    std::vector<Vec2> places;
    for (float x : latticeX) {
        for (float y : latticeY) {
            places.push_back({x, y});
        }
    }
    for (const LevelLayout* l : {&start, source}) {
        if (l == nullptr) {
            continue;
        }
        LevelLayout copy = *l;
        for (const Slot& s : slotsOf(level, copy)) {
            const Vec2 p = positionOf(copy, s);
            if (std::find(places.begin(), places.end(), p) == places.end()) {
                places.push_back(p);
            }
        }
    }
    return places;
}

std::vector<Slot> movableSlots(int level, const LevelLayout& l, bool gearsOnly) {
    std::vector<Slot> slots = slotsOf(level, l);
    if (gearsOnly) {
        // The stars move too: a gear slid aside often leaves a star that it used to guard
        // collected by every win. So do the pieces a gear may hide: on a crowded row the gear
        // has nowhere to go, but what it hides does.
        std::erase_if(slots, [](Slot s) {
            return s.kind != SlotKind::Gear && s.kind != SlotKind::Star &&
                   s.kind != SlotKind::Goal && s.kind != SlotKind::Toggle &&
                   s.kind != SlotKind::Key;
        });
    }
    return slots;
}

bool playable(const PlayerPlacement& p) {
    return p.rotation != playerRotationPastFullTurn;
}

class Annealer {
public:
    Annealer(int level, const LevelLayout& start, const RedesignGoal& goal,
             const LayoutSearchOptions& options)
        : level_(level), goal_(goal), options_(options),
          random_(options.seed * 2654435761u + level), current_(start),
          slots_(movableSlots(level, start, options.gearsOnly)),
          places_(placesFor(level, start, goal.source)) {}

    std::vector<FoundLayout> run(std::string* log) {
        LayoutVerdict now = judge(current_);
        consider(current_, now);
        double temperature = 2.0;
        const double cooling = std::pow(0.02 / temperature, 1.0 / std::max(1, options_.steps));
        for (int step = 0; step < options_.steps; ++step, temperature *= cooling) {
            LevelLayout next = current_;
            if (!mutate(next) || starsOnGate(next) != starsOnGate(current_)) {
                // The whole game's budgets count the levels with a star on the gate.
                continue;
            }
            const LayoutVerdict verdict = judge(next);
            if (!verdict.playable && now.playable) {
                continue;
            }
            consider(next, verdict);
            const double delta = verdict.cost - now.cost;
            if (delta <= 0.0 || chance() < std::exp(-delta / temperature)) {
                current_ = next;
                now = verdict;
            }
            if (log != nullptr && step % 50 == 0) {
                std::ostringstream line;
                line << "level " << level_ << " step " << step << ": cost " << now.cost
                     << " difficulty " << now.difficulty << " (" << now.shortfall << "), "
                     << found_.size() << " found\n";
                *log += line.str();
            }
            if (found_.size() >= static_cast<std::size_t>(options_.keep) &&
                found_.front().verdict.cost < 0.5) {
                break;
            }
        }
        std::sort(found_.begin(), found_.end(), [](const FoundLayout& a, const FoundLayout& b) {
            return a.verdict.cost < b.verdict.cost;
        });
        if (found_.size() > static_cast<std::size_t>(options_.keep)) {
            found_.resize(options_.keep);
        }
        return found_;
    }

private:
    LayoutVerdict judge(const LevelLayout& l) const {
        return judgeLayout(level_, l, goal_, options_.known);
    }

    double chance() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    void consider(const LevelLayout& layout, const LayoutVerdict& verdict) {
        if (!verdict.meetsGoal) {
            return;
        }
        const bool seen = std::any_of(found_.begin(), found_.end(), [&](const FoundLayout& f) {
            return placementsKept(f.layout, layout) ==
                   static_cast<int>(placementsOf(layout).size());
        });
        if (!seen) {
            found_.push_back({layout, verdict});
            std::sort(found_.begin(), found_.end(), [](const FoundLayout& a, const FoundLayout& b) {
                return a.verdict.cost < b.verdict.cost;
            });
        }
    }

    // Every piece counts, the ones the search leaves where they stand too.
    bool taken(const LevelLayout& l, Vec2 at) {
        LevelLayout copy = l;
        for (const Slot& s : slotsOf(level_, l)) {
            if (positionOf(copy, s) == at) {
                return true;
            }
        }
        return false;
    }

    bool mutate(LevelLayout& l) {
        if (slots_.empty()) {
            return false;
        }
        const double r = chance();
        const Slot s = slots_[pick(0, static_cast<int>(slots_.size()) - 1)];
        if (r < 0.45) {
            const Vec2 at = places_[pick(0, static_cast<int>(places_.size()) - 1)];
            if (taken(l, at)) {
                return false;
            }
            place(l, s, at);
            return true;
        }
        if (r < 0.65) {
            Vec2 at = positionOf(l, s);
            (pick(0, 1) == 0 ? at.x : at.y) +=
                static_cast<float>(pick(0, 1) == 0 ? -1 : 1) * (pick(0, 1) == 0 ? 120.0f : 110.0f);
            const auto nearest =
                std::min_element(places_.begin(), places_.end(), [&](Vec2 a, Vec2 b) {
                    return std::hypot(a.x - at.x, a.y - at.y) < std::hypot(b.x - at.x, b.y - at.y);
                });
            if (taken(l, *nearest)) {
                return false;
            }
            place(l, s, *nearest);
            return true;
        }
        if (r < 0.8) {
            const Slot other = slots_[pick(0, static_cast<int>(slots_.size()) - 1)];
            const Vec2 a = positionOf(l, s);
            const Vec2 b = positionOf(l, other);
            if (a == b) {
                return false;
            }
            place(l, s, b);
            place(l, other, a);
            return true;
        }
        if (options_.gearsOnly) {
            return false;
        }
        if (goal_.source != nullptr && r < 0.88) {
            return takeFromSource(l, s);
        }
        return swapPlayersTurns(l);
    }

    bool takeFromSource(LevelLayout& l, Slot s) {
        LevelLayout source = *goal_.source;
        const std::vector<Slot> sourceSlots = slotsOf(reworkSourceLevel(level_), source);
        const bool present = std::any_of(sourceSlots.begin(), sourceSlots.end(), [&](Slot o) {
            return o.kind == s.kind && o.index == s.index;
        });
        if (!present) {
            return false;
        }
        if (s.kind == SlotKind::Player &&
            l.players[s.index].index == source.players[s.index].index && chance() < 0.5) {
            l.players[s.index].rotation = source.players[s.index].rotation;
            return true;
        }
        const Vec2 at = positionOf(source, s);
        if (taken(l, at)) {
            return false;
        }
        place(l, s, at);
        return true;
    }

    // Two players trade their start rotations: the whole game's budgets count how many players
    // start at each, so a rotation is never set anew.
    bool swapPlayersTurns(LevelLayout& l) {
        std::vector<std::size_t> turnable;
        for (std::size_t i = 0; i < l.players.size(); ++i) {
            if (!parkedPlayerOf(level_, l.players[i].index) && playable(l.players[i])) {
                turnable.push_back(i);
            }
        }
        if (turnable.size() < 2) {
            return false;
        }
        const std::size_t a = turnable[pick(0, static_cast<int>(turnable.size()) - 1)];
        const std::size_t b = turnable[pick(0, static_cast<int>(turnable.size()) - 1)];
        if (l.players[a].rotation == l.players[b].rotation) {
            return false;
        }
        std::swap(l.players[a].rotation, l.players[b].rotation);
        return true;
    }

    int level_;
    RedesignGoal goal_;
    LayoutSearchOptions options_;
    std::mt19937 random_;
    LevelLayout current_;
    std::vector<Slot> slots_;
    std::vector<Vec2> places_;
    std::vector<FoundLayout> found_;
};

} // namespace

std::vector<FoundLayout> searchLayouts(int level, const LevelLayout& start,
                                       const RedesignGoal& goal, const LayoutSearchOptions& options,
                                       std::string* log) {
    return Annealer(level, start, goal, options).run(log);
}

} // namespace leveltools

// Holds every level record against the per-level facts of the level progression. Later level
// design must keep EveryRecordAgreesWithTheCatalogue green for all 150 levels.

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelLayout.h"
#include "play/levels/LevelTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Numbers go through the stream's default format, so a whole value prints without decimals. An
// unset star at {0, 0} comes out as "(0, 0)", the text one of the broken records looks for.
std::string describe(Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// A plain float converts to the optional, so this overload also prints rotations and distances
// that are always present. A missing value reads "none", which lets a message tell an absent scale
// from a scale of 0.
std::string describe(std::optional<float> value) {
    if (!value) {
        return "none";
    }
    std::ostringstream out;
    out << *value;
    return out.str();
}

// Compares with ==, without a tolerance, so a float in a record must be the exact tabled value.
// std::begin and std::end let the same helper take arrays and containers, with ints, floats or
// Vec2 as elements.
template <typename Values, typename Value> bool holds(const Values& values, Value v) {
    return std::find(std::begin(values), std::end(values), v) != std::end(values);
}

// Looks at the value and ignores its count. Whether a value is used as often as stated can be
// judged just over the whole progression, which TheWholeProgressionKeepsItsTotals does.
template <std::size_t N> bool holdsValue(const std::array<CountedValue, N>& counted, float v) {
    return std::any_of(counted.begin(), counted.end(),
                       [v](const CountedValue& c) { return c.value == v; });
}

// Both level and index have to match, because the same player index recurs from level to level.
bool isPastFullTurnPlayer(int level, int index) {
    return std::any_of(playersPastFullTurn.begin(), playersPastFullTurn.end(),
                       [&](const PlayerRef& p) { return p.level == level && p.index == index; });
}

bool isParked(int level, const PlayerPlacement& player) {
    return parkedPlayerOf(level, player.index).has_value();
}

// Parked players stay in layout.players but are left out here, because Composition::players counts
// the ones in play. A record with three players, one of them parked, gives 2.
int playersInPlay(int level, const LevelLayout& layout) {
    return static_cast<int>(
        std::count_if(layout.players.begin(), layout.players.end(),
                      [level](const PlayerPlacement& p) { return !isParked(level, p); }));
}

// Optional pieces count as placed when they hold a value, listed pieces when their list is not
// empty. The switch has no default, so a compiler that checks enum switches can point out a family
// added later; until it gets a case here it would read as not placed.
bool placesFamily(const LevelLayout& layout, PieceFamily family) {
    switch (family) {
    case PieceFamily::Players:
        return !layout.players.empty();
    case PieceFamily::Block2:
        return layout.block2.has_value();
    case PieceFamily::Block1:
        return layout.block1.has_value();
    case PieceFamily::Obstacles:
        return !layout.obstacles.empty();
    case PieceFamily::Opponents:
        return !layout.opponents.empty();
    case PieceFamily::Gears:
        return !layout.gears.empty();
    case PieceFamily::Gate:
        return layout.gate.has_value();
    case PieceFamily::Key:
        return layout.key.has_value();
    case PieceFamily::Magnet:
        return layout.magnet.has_value();
    case PieceFamily::Blocker:
        return layout.blocker.has_value();
    }
    return false;
}

// Everything one record gets wrong against the catalogue, each message naming the level and the
// fact it breaks.
class RecordCheck {
public:
    // Runs the whole set of checks at construction and gathers failures instead of stopping at the
    // first, so one broken fact can yield several messages. The checks do not depend on each
    // other's results; their order decides just the order of the messages.
    RecordCheck(int level, const LevelLayout& layout) : level_(level), layout_(layout) {
        checkFamilies();
        checkComposition();
        checkPlacedPositions();
        checkPlayers();
        checkObstacles();
        checkOpponents();
        checkBlocks();
        checkGoalScales();
        checkGears();
    }

    // The reference points into this object. catalogueViolations returns by value, so the list is
    // copied before its temporary RecordCheck is destroyed.
    const std::vector<std::string>& violations() const { return violations_; }

private:
    // Puts the level in front of each fact, as in "level 8: ...". IsReportedWithItsLevelAndFact
    // searches for that prefix, so a change to its wording has to be made in both places.
    void fail(const std::string& fact) {
        violations_.push_back("level " + std::to_string(level_) + ": " + fact);
    }

    void expectInside(const std::string& piece, Vec2 p) {
        if (!insidePlayArea(p)) {
            fail(piece + " at " + describe(p) + " lies outside the play area");
        }
    }

    // An index names a piece's slot, not its position in the list, so a list may skip indices but
    // not repeat them. The upper bound comes from the container's fixed capacity, which is why
    // Placements must offer a static capacity().
    template <typename Placements>
    void expectDistinctIndices(const std::string& family, const Placements& placements) {
        const int capacity = static_cast<int>(Placements::capacity());
        std::set<int> seen;
        for (const auto& placement : placements) {
            // The range is tested first, so an index out of range is reported once and never
            // enters the set of seen ones.
            if (placement.index < 0 || placement.index >= capacity) {
                fail(family + " index " + std::to_string(placement.index) + " is not in 0.." +
                     std::to_string(capacity - 1));
            } else if (!seen.insert(placement.index).second) {
                // insert() reports false in .second when the index is already there. Opponents
                // with indices 0 and 0 pass the first time and give "opponents[0] is placed twice"
                // the second time.
                fail(family + "[" + std::to_string(placement.index) + "] is placed twice");
            }
        }
    }

    // Compares in both directions: a family that should be present but is missing fails, and so
    // does one that appears in a level outside its ranges.
    void checkFamilies() {
        for (const FamilyLevels& family : pieceFamilies) {
            const bool expected = familyPlacedIn(family.family, level_);
            if (placesFamily(layout_, family.family) != expected) {
                fail(std::string(family.name) +
                     (expected ? " belong in this level but the record does not place them"
                               : " do not belong in this level but the record places them"));
            }
        }
    }

    // The family check sees whether a family is there at all; these counts catch one piece too
    // many or too few within it.
    void checkComposition() {
        const Composition expected = compositionOfLevel(level_);
        const auto expectCount = [this](const char* what, int actual, int wanted) {
            if (actual != wanted) {
                fail(std::string("composition: ") + std::to_string(actual) + " " + what +
                     " placed, the catalogue has " + std::to_string(wanted));
            }
        };
        // Parked players are left out of this count, so a parked player moved or forgotten does
        // not show here. checkPlayers covers both cases.
        expectCount("players inside the play area", playersInPlay(level_, layout_),
                    expected.players);
        expectCount("obstacles", static_cast<int>(layout_.obstacles.size()), expected.obstacles);
        expectCount("opponents", static_cast<int>(layout_.opponents.size()), expected.opponents);
        expectCount("gears", static_cast<int>(layout_.gears.size()), expected.gears);
    }

    // Covers the ball, the goal, the stars and the single optional pieces. Blocks and the indexed
    // or slotted families are tested in their own checks, where parked players and the fixed gear
    // are exempt from the play area rule.
    void checkPlacedPositions() {
        expectInside("ball", layout_.ball);
        expectInside("goal", layout_.goal);
        // Stars are numbered from zero in the messages, so the third one is "star 2". A star left
        // at its default (0, 0) is caught here because that point lies outside the play area.
        for (std::size_t i = 0; i < layout_.stars.size(); ++i) {
            expectInside("star " + std::to_string(i), layout_.stars[i]);
        }
        if (layout_.gate) {
            expectInside("gate", layout_.gate->gate);
            expectInside("toggle switch", layout_.gate->toggleSwitch);
        }
        if (layout_.key) {
            expectInside("key", *layout_.key);
        }
        if (layout_.magnet) {
            expectInside("magnet", *layout_.magnet);
        }
        if (layout_.blocker) {
            expectInside("blocker", *layout_.blocker);
        }
    }

    void checkPlayers() {
        expectDistinctIndices("players", layout_.players);
        // Walks the catalogue's list rather than the record's. A parked player missing from the
        // record would slip past the loop over placed players below, and the composition count
        // ignores parked players too.
        for (const ParkedPlayer& parked : parkedPlayers) {
            if (parked.level != level_) {
                continue;
            }
            const auto found =
                std::find_if(layout_.players.begin(), layout_.players.end(),
                             [&](const PlayerPlacement& p) { return p.index == parked.index; });
            if (found == layout_.players.end()) {
                fail("players[" + std::to_string(parked.index) +
                     "] must be parked but the record leaves it out");
            }
        }
        for (const PlayerPlacement& player : layout_.players) {
            const std::string name = "players[" + std::to_string(player.index) + "]";
            // Parked players follow rules of their own and leave the loop here. The play area test
            // and the usual three rotations below are meant for players in play.
            if (const auto parkedAt = parkedPlayerOf(level_, player.index)) {
                checkParkedPlayer(name, player, *parkedAt);
                continue;
            }
            expectInside(name, player.position);
            // 405 is 360 + 45. It faces the same way as 45, but the record must hold the number
            // 405 itself, since the comparison is on the stored value and nothing is reduced to
            // one turn.
            const bool pastFullTurn = isPastFullTurnPlayer(level_, player.index);
            if (pastFullTurn && player.rotation != playerRotationPastFullTurn) {
                fail(name + " must start at rotation 405, not " + describe(player.rotation));
            }
            // A player not listed as past the full turn must use one of the three usual rotations,
            // so a stray 405 fails here as well. Level 1's player set to 45 is reported by this
            // branch.
            if (!pastFullTurn && !holds(playerRotations, player.rotation)) {
                fail(name + " rotation " + describe(player.rotation) +
                     " is not one of 135, 225, 315");
            }
        }
    }

    // A player parked high needs just enough height and may have any x; otherwise x must equal the
    // far right value exactly and y is free. Level 86's player 0 is of the high kind: lowering its
    // y to 470 is enough to be reported.
    void checkParkedPlayer(const std::string& name, const PlayerPlacement& player, ParkedAt at) {
        const bool parkedRight = at == ParkedAt::High ? player.position.y >= parkedPlayerMinHeight
                                                      : player.position.x == parkedPlayerFarRightX;
        if (!parkedRight) {
            fail(name + " is parked by the catalogue but stands at " + describe(player.position));
        }
        // Both ends of the range are included. For parked players in later levels the rotation is
        // not checked at all.
        const bool early =
            level_ >= earlyParkedPlayerLevels.first && level_ <= earlyParkedPlayerLevels.last;
        if (early && !holds(earlyParkedPlayerRotations, player.rotation)) {
            fail(name + " is parked in a block level and must carry 0, 90, 180 or 270, not " +
                 describe(player.rotation));
        }
    }

    void checkObstacles() {
        expectDistinctIndices("obstacles", layout_.obstacles);
        for (const ObstaclePlacement& obstacle : layout_.obstacles) {
            const std::string name = "obstacles[" + std::to_string(obstacle.index) + "]";
            expectInside(name, obstacle.position);
            expectScale(name, obstacle.scale, ScaledPiece::Obstacle, obstacle.index);
        }
        // The loop above looks at obstacles that are placed, so a scale tabled for an absent
        // obstacle would go unseen. This second pass starts from the table to close that gap.
        expectTabledScalesPlaced(ScaledPiece::Obstacle, "obstacles", [this](int index) {
            return std::any_of(layout_.obstacles.begin(), layout_.obstacles.end(),
                               [index](const ObstaclePlacement& o) { return o.index == index; });
        });
    }

    void checkOpponents() {
        expectDistinctIndices("opponents", layout_.opponents);
        for (const OpponentPlacement& opponent : layout_.opponents) {
            const std::string name = "opponents[" + std::to_string(opponent.index) + "]";
            expectInside(name, opponent.position);
            // An opponent without a rotation is the unturned case and passes. When a value is
            // present it has to be the turned rotation, so an explicit 180 fails.
            if (opponent.rotation && *opponent.rotation != turnedOpponentRotation) {
                fail(name + " rotation " + describe(opponent.rotation) +
                     " is neither unturned nor 90");
            }
            expectScale(name, opponent.scale, ScaledPiece::Opponent, opponent.index);
            // The shadow has its own entry in the scale table, looked up with its opponent's
            // index. Scaling the opponent and forgetting the shadow gives "opponents[0] shadow
            // scale none".
            expectScale(name + " shadow", opponent.shadowScale, ScaledPiece::OpponentShadow,
                        opponent.index);
        }
        // One predicate serves both calls below, because a shadow is placed exactly when the
        // opponent with its index is.
        const auto placed = [this](int index) {
            return std::any_of(layout_.opponents.begin(), layout_.opponents.end(),
                               [index](const OpponentPlacement& o) { return o.index == index; });
        };
        expectTabledScalesPlaced(ScaledPiece::Opponent, "opponents", placed);
        expectTabledScalesPlaced(ScaledPiece::OpponentShadow, "opponents", placed);
    }

    void checkBlocks() {
        if (layout_.block1) {
            expectInside("block 1", *layout_.block1);
        }
        if (layout_.block2) {
            expectInside("block 2", layout_.block2->position);
        }
        // Read through the conditional because block2 may be empty, and dereferencing an empty
        // optional is undefined.
        const std::optional<float> rotation =
            layout_.block2 ? layout_.block2->rotation : std::nullopt;
        const std::optional<float> expected = block2RotationOfLevel(level_);
        // A missing block 2 is left to checkFamilies, so it is not reported a second time as a
        // wrong rotation. With the block placed, the two optionals agree when both are empty or
        // both hold the same value.
        if (layout_.block2 && rotation != expected) {
            fail("block 2 rotation " + describe(rotation) + ", the catalogue has " +
                 describe(expected));
        }
    }

    // There is one goal and one lock per level, so both use index 0. They are looked up
    // separately: giving the lock the goal's smaller scale is an error unless the table says so.
    void checkGoalScales() {
        expectScale("goal", layout_.goalScale, ScaledPiece::Goal, 0);
        expectScale("goal lock", layout_.goalLockScale, ScaledPiece::GoalLock, 0);
    }

    void checkGears() {
        checkGearSlots();
        for (const GearPlacement& gear : layout_.gears) {
            checkGear(gear);
        }
        // The pair rules need both gears. They also take the first entry as gear 1, an order that
        // checkGearSlots verifies.
        if (layout_.gears.size() == 2) {
            checkGearPair(layout_.gears[0], layout_.gears[1]);
        }
    }

    // A lone gear goes in the first slot unless its level is listed as using the second one alone.
    // In level 46, which is not listed, moving the gear to the second slot gives "belongs in the
    // first slot".
    void checkGearSlots() {
        const bool secondOnly = holds(secondSlotOnlyGearLevels, level_);
        if (layout_.gears.size() == 1) {
            const GearSlot expected = secondOnly ? GearSlot::Second : GearSlot::First;
            if (layout_.gears[0].slot != expected) {
                fail(std::string("its only gear belongs in the ") +
                     (secondOnly ? "second" : "first") + " slot");
            }
        }
        if (layout_.gears.size() == 2 && (layout_.gears[0].slot != GearSlot::First ||
                                          layout_.gears[1].slot != GearSlot::Second)) {
            fail("two gears must fill the first and then the second slot");
        }
    }

    void checkGear(const GearPlacement& gear) {
        const std::string name = std::string(gear.slot == GearSlot::First ? "gear 1" : "gear 2");
        // The exception takes both the level and the slot. The other gear of that level still has
        // to follow the swing rules.
        const bool fixed = level_ == fixedGear.level && gear.slot == fixedGear.slot;
        if (fixed) {
            if (gear.swing || gear.position != fixedGear.position) {
                fail(name + " is the fixed gear: no swing, at " + describe(fixedGear.position));
            }
            // Leaves before the play area and swing checks: the fixed gear's position was just
            // compared with its one exact value, and it has no swing to look at.
            return;
        }
        expectInside(name, gear.position);
        if (!gear.swing) {
            fail(name + " must swing: only level 52's second gear spins in place");
            // Has to return, because the checks below dereference the swing.
            return;
        }
        const GearSwing& swing = *gear.swing;
        // The sign of the distance gives the direction of the first step and the table lists
        // magnitudes, so -350 is looked up as 350.
        if (!holdsValue(swingDistanceCounts, std::fabs(swing.distance))) {
            fail(name + " swing distance " + describe(swing.distance) + " is not in use");
        }
        if (!holdsValue(stepDurationCounts, swing.stepDuration)) {
            fail(name + " step duration " + describe(swing.stepDuration) + " is not in use");
        }
        // Start heights are tabled for gears that swing along y. A gear swinging along x may stand
        // at any height inside the play area.
        if (swing.axis == SwingAxis::Y && !holdsValue(ySwingStartHeightCounts, gear.position.y)) {
            fail(name + " swings along y from height " + describe(gear.position.y) +
                 ", which is not in use");
        }
    }

    // Judges how the two gears move relative to each other; each gear's own values are left to
    // checkGear. Which rule applies comes from the level's pairing in the catalogue.
    void checkGearPair(const GearPlacement& first, const GearPlacement& second) {
        const GearPairing pairing = gearPairingOfLevel(level_);
        // Besides the fixed pair, this stops when either swing is missing. checkGear has already
        // reported that, and the references below need both.
        if (pairing == GearPairing::SecondFixed || !first.swing || !second.swing) {
            return; // the fixed gear is checked on its own
        }
        const GearSwing& a = *first.swing;
        const GearSwing& b = *second.swing;
        const bool sameAxis = a.axis == b.axis;
        const bool differentPace = a.stepDuration != b.stepDuration;
        switch (pairing) {
        case GearPairing::Opposed:
            // Opposed gears need different signs. With distances 350 and 350 both tests give true,
            // the two sides are equal and the pair fails; with 350 and -350 they differ and it
            // passes. Step durations do not matter for this pairing.
            if (!sameAxis || (a.distance > 0) == (b.distance > 0)) {
                fail("the two gears must swing along one axis and move against each other");
            }
            break;
        case GearPairing::BothPositive:
        case GearPairing::BothNegative: {
            const bool positive = pairing == GearPairing::BothPositive;
            // Both signs are held against the one wanted. For BothNegative, positive is false, so
            // a distance above zero on either gear fails. Equal step durations fail too, since
            // these gears set off in the same direction and must differ in pace.
            if (!sameAxis || (a.distance > 0) != positive || (b.distance > 0) != positive ||
                !differentPace) {
                fail(std::string("the two gears must swing along one axis, both first steps ") +
                     (positive ? "positive" : "negative") + ", at different step durations");
            }
            break;
        }
        case GearPairing::CrossedAxes:
            if (sameAxis) {
                fail("the two gears must swing along different axes");
            }
            break;
        // Already handled by the return above; the case keeps the switch complete over the
        // pairings.
        case GearPairing::SecondFixed:
            break;
        }
    }

    // Works both ways, because optionals are equal when both are empty or both hold the same
    // value. A scale the catalogue does not list fails just like a listed scale the record leaves
    // out.
    void expectScale(const std::string& name, std::optional<float> actual, ScaledPiece piece,
                     int index) {
        const std::optional<float> expected = tabledScale(level_, piece, index);
        if (actual != expected) {
            fail(name + " scale " + describe(actual) + ", the catalogue has " + describe(expected));
        }
    }

    // Complements expectScale, which runs for placed pieces. The caller supplies the test for
    // presence, so one function serves obstacles, opponents and shadows.
    void expectTabledScalesPlaced(ScaledPiece piece, const std::string& family,
                                  const std::function<bool(int)>& placed) {
        for (const PieceScale& entry : levelScales) {
            if (entry.level == level_ && entry.piece == piece && !placed(entry.index)) {
                fail(family + "[" + std::to_string(entry.index) +
                     "] has a tabled scale but is not placed");
            }
        }
    }

    int level_;
    // A reference, not a copy: the layout must outlive the check. catalogueViolations meets this
    // by building the check and dropping it within one call.
    const LevelLayout& layout_;
    std::vector<std::string> violations_;
};

std::vector<std::string> catalogueViolations(int level, const LevelLayout& layout) {
    return RecordCheck(level, layout).violations();
}

// Each line starts with its own break, so the list begins below the text in front of it, and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

// Leaves out levels without a record, so the tests built on it can run while the progression is
// incomplete. The levels it returns can be looked up and dereferenced without a null check.
std::vector<int> presentLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= levelCount; ++level) {
        if (findLevelLayout(level) != nullptr) {
            levels.push_back(level);
        }
    }
    return levels;
}

// --- The records ---------------------------------------------------------------------------

TEST(LevelCatalogue, EveryRecordAgreesWithTheCatalogue) {
    // Gathers the violations of the whole set before asserting, so one run shows the full list
    // rather than the first broken level.
    std::vector<std::string> all;
    for (const int level : presentLevels()) {
        const auto violations = catalogueViolations(level, *findLevelLayout(level));
        all.insert(all.end(), violations.begin(), violations.end());
    }
    EXPECT_TRUE(all.empty()) << joined(all);
}

TEST(LevelCatalogue, TheFirstLevelAndTheLevelsGivenInFullHaveRecords) {
    // EveryRecordAgreesWithTheCatalogue passes over absent levels, so a lost record would go
    // unnoticed there. The broken records and the rework tests also dereference levels from this
    // list without a null check.
    for (const int level : {1, 8, 41, 46, 52, 56, 66, 76, 86, 96, 150}) {
        EXPECT_NE(findLevelLayout(level), nullptr) << "level " << level;
    }
}

TEST(LevelCatalogue, LevelsOutsideTheProgressionHaveNoRecord) {
    // 0 and 151 sit directly outside the progression. The extreme values cover a lookup that does
    // arithmetic on the level before it checks the range, where INT_MIN - 1 would overflow.
    for (const int level : {0, -1, 151, INT_MIN, INT_MAX}) {
        EXPECT_EQ(findLevelLayout(level), nullptr) << "level " << level;
    }
}

TEST(LevelCatalogue, LevelOneHundredFiftyReworksLevelFiftySix) {
    ASSERT_EQ(reworkSourceLevel(150), 56);
    const LevelLayout& reworked = *findLevelLayout(150);
    const LevelLayout& source = *findLevelLayout(56);
    EXPECT_EQ(reworked.ball, source.ball);
    EXPECT_EQ(reworked.goal, source.goal);
    EXPECT_EQ(reworked.stars, source.stars);
    // ASSERT rather than EXPECT: the loop indexes both lists by the source's size, so the test
    // must stop if the rework has fewer players.
    ASSERT_EQ(reworked.players.size(), source.players.size());
    for (std::size_t i = 0; i < source.players.size(); ++i) {
        EXPECT_EQ(reworked.players[i].index, source.players[i].index) << "player " << i;
        EXPECT_EQ(reworked.players[i].position, source.players[i].position) << "player " << i;
        EXPECT_EQ(reworked.players[i].rotation, source.players[i].rotation) << "player " << i;
    }
    ASSERT_EQ(reworked.obstacles.size(), source.obstacles.size());
    for (std::size_t i = 0; i < source.obstacles.size(); ++i) {
        EXPECT_EQ(reworked.obstacles[i].position, source.obstacles[i].position);
    }
    // Stops the test before the gates are dereferenced on the next lines.
    ASSERT_TRUE(reworked.gate && source.gate);
    EXPECT_EQ(reworked.gate->gate, source.gate->gate);
    // The toggle switch is the one shared placement that has to differ, hence NE among the
    // equalities.
    EXPECT_NE(reworked.gate->toggleSwitch, source.gate->toggleSwitch);
    // Level 56 must have no key, opponents or gears, so that the key, the opponent and the gear
    // required of level 150 on the next line are additions.
    EXPECT_FALSE(source.key || !source.opponents.empty() || !source.gears.empty());
    EXPECT_TRUE(reworked.key && reworked.opponents.size() == 1 && reworked.gears.size() == 1);
}

// A rework keeps between 5 of 27 and 30 of 33 of its source's placements, and the two levels the
// catalogue counts keep exactly that. Level 150, given in full, keeps all but its toggle switch.
TEST(LevelCatalogue, EveryReworkKeepsItsShareOfItsSourcesPlacements) {
    // Stops short of the last reworked level, although LevelRange includes its last level and
    // other loops over levels run with <=.
    for (int level = reworkedLevels.first; level < reworkedLevels.last; ++level) {
        const LevelLayout* rework = findLevelLayout(level);
        const LevelLayout* source = findLevelLayout(reworkSourceLevel(level));
        // Passes over a rework whose own record or source does not exist yet.
        if (rework == nullptr || source == nullptr) {
            continue;
        }
        const int kept = placementsKept(*rework, *source);
        const int of = static_cast<int>(placementsOf(*source).size());
        // Compares the fractions kept/of by cross multiplication, which keeps to integers and
        // avoids rounding. With a limit of 5 of 27 and 27 source placements, 5 kept gives 135 >=
        // 135 and passes, while 4 gives 108 and fails.
        EXPECT_GE(kept * fewestKept.of, fewestKept.kept * of) << "level " << level;
        EXPECT_LE(kept * mostKept.of, mostKept.kept * of) << "level " << level;
        // The limits are reached, not just respected: the level named by each share must keep
        // exactly that number out of exactly that total.
        for (const KeptShare& end : {fewestKept, mostKept}) {
            if (level == end.level) {
                EXPECT_EQ(kept, end.kept) << "level " << level;
                EXPECT_EQ(of, end.of) << "level " << level;
            }
        }
    }
}

TEST(LevelCatalogue, PlacementsCountEachValueOnItsOwn) {
    const LevelLayout& one = *findLevelLayout(1);
    // Ball, goal, three stars, the player's position and rotation.
    EXPECT_EQ(placementsOf(one).size(), 7u);
    EXPECT_EQ(placementsKept(one, one), 7);
    // A copy, so the edits below do not touch the record that other tests share.
    LevelLayout turned = one;
    turned.players[0].rotation = 135.0f;
    turned.stars[2] = {800.0f, 488.0f};
    // One rotation and one star were changed, so 7 - 2 = 5 remain. The turned player's position
    // still counts, because position and rotation are separate placements.
    EXPECT_EQ(placementsKept(turned, one), 5);
    // Level 150 moves level 56's toggle switch and keeps the rest of its placements.
    EXPECT_EQ(placementsKept(*findLevelLayout(150), *findLevelLayout(56)),
              static_cast<int>(placementsOf(*findLevelLayout(56)).size()) - 1);
}

// The facts that only the whole progression can show; they hold once all 150 levels exist.
TEST(LevelCatalogue, TheWholeProgressionKeepsItsTotals) {
    // Totals over a partial set would fail for no fault of the records present, so the test is
    // skipped. Past this point findLevelLayout can be dereferenced for each level in the range.
    if (presentLevels().size() != static_cast<std::size_t>(levelCount)) {
        GTEST_SKIP() << presentLevels().size() << " of " << levelCount << " levels designed";
    }
    int turnedOpponents = 0;
    int ySwings = 0;
    int xSwings = 0;
    int gateStarLevels = 0;
    std::map<float, int> distances;
    std::map<float, int> durations;
    std::map<float, int> yStarts;
    std::map<float, int> playerTurns;
    for (int level = 1; level <= levelCount; ++level) {
        const LevelLayout& layout = *findLevelLayout(level);
        for (const OpponentPlacement& opponent : layout.opponents) {
            // An opponent without a rotation compares unequal to the number, so unturned opponents
            // add nothing.
            turnedOpponents += opponent.rotation == turnedOpponentRotation ? 1 : 0;
        }
        for (const GearPlacement& gear : layout.gears) {
            if (!gear.swing) {
                continue;
            }
            // The conditional picks one of the two counters itself, not its value, and the
            // increment acts on that counter.
            ++(gear.swing->axis == SwingAxis::Y ? ySwings : xSwings);
            ++distances[std::fabs(gear.swing->distance)];
            ++durations[gear.swing->stepDuration];
            // Start heights are gathered for y swings alone, in line with the catalogue, whose
            // height counts add up to ySwingCount.
            if (gear.swing->axis == SwingAxis::Y) {
                ++yStarts[gear.position.y];
            }
        }
        // Adds one per level, however many stars match. The star has to stand at exactly the
        // gate's position.
        if (layout.gate && holds(layout.stars, layout.gate->gate)) {
            ++gateStarLevels;
        }
        for (const PlayerPlacement& player : layout.players) {
            // Parked players may carry rotations such as 0 or 180, so they are kept out of the
            // figures for players in play.
            if (!isParked(level, player)) {
                ++playerTurns[player.rotation];
            }
        }
    }
    EXPECT_EQ(turnedOpponents, turnedOpponentCount);
    EXPECT_EQ(ySwings, ySwingCount);
    EXPECT_EQ(xSwings, xSwingCount);
    EXPECT_EQ(gateStarLevels, gateLevelsWithStarOnGate);
    for (const CountedValue& c : swingDistanceCounts) {
        // operator[] creates a missing entry with 0, so a tabled distance that no gear uses shows
        // up as a wrong count.
        EXPECT_EQ(distances[c.value], c.count) << "swing distance " << c.value;
    }
    for (const CountedValue& c : stepDurationCounts) {
        EXPECT_EQ(durations[c.value], c.count) << "step duration " << c.value;
    }
    for (const CountedValue& c : ySwingStartHeightCounts) {
        EXPECT_EQ(yStarts[c.value], c.count) << "y swing start height " << c.value;
    }
    EXPECT_EQ(playerTurns[playerRotationPastFullTurn], 2);
    // The usual rotations must get strictly rarer in their tabled order; a tie fails.
    EXPECT_GT(playerTurns[playerRotations[0]], playerTurns[playerRotations[1]]);
    EXPECT_GT(playerTurns[playerRotations[1]], playerTurns[playerRotations[2]]);
}

// --- The check itself catches broken records -----------------------------------------------

struct BrokenRecord {
    // Also the source of the test's name once everything but letters and digits is removed, so two
    // entries must not differ by spaces or punctuation alone.
    const char* what;
    int level;
    // Changes one thing in a copy of the level's record. It may dereference pieces such as block2
    // or a gear's swing, so the chosen level has to place them.
    std::function<void(LevelLayout&)> breakIt;
    // Part of the message to expect, not the whole of it. Rewording a message in RecordCheck means
    // adjusting the text here.
    const char* expectedFact;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter
// when a case fails. Without it the struct would be printed as raw bytes.
void PrintTo(const BrokenRecord& broken, std::ostream* out) {
    *out << "level " << broken.level << " with " << broken.what;
}

class BrokenRecordTest : public testing::TestWithParam<BrokenRecord> {};

TEST_P(BrokenRecordTest, IsReportedWithItsLevelAndFact) {
    const BrokenRecord& broken = GetParam();
    // Works on a copy, since breakIt alters the layout and other tests read the same record.
    LevelLayout layout = *findLevelLayout(broken.level);
    // The untouched record has to be free of violations first; otherwise a message found below
    // might not come from the change made here.
    ASSERT_TRUE(catalogueViolations(broken.level, layout).empty());
    broken.breakIt(layout);
    const std::string report = joined(catalogueViolations(broken.level, layout));
    EXPECT_NE(report.find("level " + std::to_string(broken.level) + ": "), std::string::npos)
        << report;
    // Looks for the expected fact anywhere in the report, because one change can break several
    // rules. Adding obstacles to a level without them, for instance, upsets both the family check
    // and the composition.
    EXPECT_NE(report.find(broken.expectedFact), std::string::npos) << report;
}

const BrokenRecord brokenRecords[] = {
    {"an obstacle before their level", 8,
     [](LevelLayout& l) {
         l.obstacles = {{0, {500, 500}}};
     },
     "obstacles do not belong"},
    {"the key left out", 66, [](LevelLayout& l) { l.key.reset(); }, "key and goal lock belong"},
    {"one player too many", 41,
     [](LevelLayout& l) {
         // The seven indices 0 to 6 are distinct, so the number of players is at fault here and
         // not a repeated index.
         l.players = {{0, {500, 100}, 315}, {1, {940, 110}, 135}, {2, {500, 400}, 225},
                      {3, {500, 630}, 135}, {4, {100, 630}, 315}, {5, {774, 630}, 225},
                      {6, {300, 300}, 225}};
     },
     "7 players inside the play area placed"},
    {"a parked player brought into play", 86, [](LevelLayout& l) { l.players[0].position.y = 470; },
     "players[0] is parked by the catalogue"},
    {"a player at 45 instead of 405", 1, [](LevelLayout& l) { l.players[0].rotation = 45; },
     "rotation 45 is not one of"},
    {"a star never placed", 8, [](LevelLayout& l) { l.stars[2] = {}; },
     "star 2 at (0, 0) lies outside"},
    {"block 2 turned the wrong way", 8, [](LevelLayout& l) { l.block2->rotation = 90; },
     "block 2 rotation 90"},
    {"an opponent turned upside down", 86, [](LevelLayout& l) { l.opponents[0].rotation = 180; },
     "rotation 180 is neither"},
    {"the opponent's shadow left unscaled", 86,
     [](LevelLayout& l) { l.opponents[0].shadowScale.reset(); }, "opponents[0] shadow scale none"},
    {"the goal lock shrunk with the goal", 86, [](LevelLayout& l) { l.goalLockScale = 0.5f; },
     "goal lock scale 0.5"},
    {"a gear in the wrong slot", 46, [](LevelLayout& l) { l.gears[0].slot = GearSlot::Second; },
     "belongs in the first slot"},
    {"a step duration not in use", 46,
     [](LevelLayout& l) { l.gears[0].swing->stepDuration = 1.25f; }, "step duration 1.25"},
    {"a swing distance not in use", 86, [](LevelLayout& l) { l.gears[0].swing->distance = 100; },
     "swing distance 100"},
    {"a y swing from a height not in use", 150, [](LevelLayout& l) { l.gears[0].position.y = 360; },
     "from height 360"},
    {"the fixed gear given a swing", 52,
     [](LevelLayout& l) {
         // The gear keeps its position, so having a swing at all is what gets reported.
         l.gears[1].swing = GearSwing{SwingAxis::Y, 250, 1};
     },
     "is the fixed gear"},
    {"two gears moving together", 96, [](LevelLayout& l) { l.gears[1].swing->distance = 350; },
     "move against each other"},
    {"an opponent index twice", 76, [](LevelLayout& l) { l.opponents[1].index = 0; },
     "opponents[0] is placed twice"},
};

INSTANTIATE_TEST_SUITE_P(LevelCatalogue, BrokenRecordTest, testing::ValuesIn(brokenRecords),
                         [](const testing::TestParamInfo<BrokenRecord>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 // GoogleTest accepts just letters, digits and underscores in such
                                 // names, so "the opponent's shadow left unscaled" becomes
                                 // "theopponentsshadowleftunscaled". The cast is needed because
                                 // isalnum is undefined for negative char values.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

// --- The catalogue's own data agrees with the counts it states -------------------------------

TEST(LevelCatalogueData, FamiliesPlaceTheStatedNumberOfLevelsFromTheirFirstLevel) {
    for (const FamilyLevels& family : pieceFamilies) {
        int count = 0;
        // Starting at 0 makes the first range begin at level 1 or later, by the same test that
        // keeps later ranges in order.
        int previousLast = 0;
        for (const LevelRange& range : family.levels) {
            // Strictly greater, so ranges cannot overlap and no level is counted twice in the sum
            // below.
            EXPECT_GT(range.first, previousLast) << family.name << ": ranges out of order";
            EXPECT_LE(range.first, range.last) << family.name;
            // Both ends belong to the range: 8 to 10 is 10 - 8 + 1 = 3 levels.
            count += range.last - range.first + 1;
            previousLast = range.last;
        }
        EXPECT_EQ(count, family.levelCount) << family.name;
        EXPECT_EQ(family.levels.front().first, family.firstLevel) << family.name;
        EXPECT_LE(previousLast, levelCount) << family.name;
    }
}

TEST(LevelCatalogueData, CompositionsAgreeWithTheFamilies) {
    for (int level = 1; level <= levelCount; ++level) {
        const Composition c = compositionOfLevel(level);
        int parked = 0;
        for (const ParkedPlayer& p : parkedPlayers) {
            parked += p.level == level ? 1 : 0;
        }
        // A level whose players are all parked still belongs to the players family, so the parked
        // ones are added back to the composition's count.
        EXPECT_EQ(c.players + parked > 0, familyPlacedIn(PieceFamily::Players, level))
            << "level " << level;
        EXPECT_EQ(c.obstacles > 0, familyPlacedIn(PieceFamily::Obstacles, level))
            << "level " << level;
        EXPECT_EQ(c.opponents > 0, familyPlacedIn(PieceFamily::Opponents, level))
            << "level " << level;
        EXPECT_EQ(c.gears > 0, familyPlacedIn(PieceFamily::Gears, level)) << "level " << level;
        EXPECT_LE(c.players + parked, 8) << "level " << level;
        EXPECT_LE(c.obstacles, 4) << "level " << level;
        EXPECT_LE(c.opponents, 4) << "level " << level;
        EXPECT_LE(c.gears, 2) << "level " << level;
    }
    // Pins down the case where no player is in play; the comparison above then holds through the
    // parked players alone.
    EXPECT_EQ(compositionOfLevel(51).players, 0);
}

TEST(LevelCatalogueData, GearFactsAddUp) {
    int oneGear = 0;
    int twoGears = 0;
    for (int level = 1; level <= levelCount; ++level) {
        const int gears = compositionOfLevel(level).gears;
        oneGear += gears == 1 ? 1 : 0;
        twoGears += gears == 2 ? 1 : 0;
    }
    EXPECT_EQ(oneGear, oneGearLevelCount);
    EXPECT_EQ(twoGears, twoGearLevelCount);
    // Ties three separately stated numbers together: a level with two gears adds 2 to the total
    // and a level with one adds 1.
    EXPECT_EQ(oneGear + 2 * twoGears, gearCount);
    EXPECT_EQ(swingingGearCount, gearCount - 1); // all but the fixed gear
    EXPECT_EQ(ySwingCount + xSwingCount, swingingGearCount);

    // Takes any of the count tables, whose arrays may differ in length and therefore in type.
    const auto total = [](const auto& counted) {
        int sum = 0;
        for (const CountedValue& c : counted) {
            sum += c.count;
        }
        return sum;
    };
    EXPECT_EQ(total(swingDistanceCounts), swingingGearCount);
    EXPECT_EQ(total(stepDurationCounts), swingingGearCount);
    // Compared with the y swings and not with the total of swinging gears, as x swings have no
    // tabled start height.
    EXPECT_EQ(total(ySwingStartHeightCounts), ySwingCount);

    for (const int level : secondSlotOnlyGearLevels) {
        EXPECT_EQ(compositionOfLevel(level).gears, 1) << "level " << level;
    }
    // The fixed gear is the second of a pair, so its level must have two gears.
    EXPECT_EQ(compositionOfLevel(fixedGear.level).gears, 2);
    for (const GearPairingOfLevel& entry : unopposedGearPairs) {
        EXPECT_EQ(compositionOfLevel(entry.level).gears, 2) << "level " << entry.level;
    }
    // Opposed pairs are not listed one by one; they are the two-gear levels left after removing
    // the listed exceptions.
    EXPECT_EQ(twoGearLevelCount - static_cast<int>(unopposedGearPairs.size()),
              opposedGearPairCount);
}

// The goal stands in every level, so its scale needs no family.
std::optional<PieceFamily> familyOfScaledPiece(ScaledPiece piece) {
    // A shadow belongs with its opponent. The goal lock goes with the key, since the two are
    // placed as one family, and the goal itself gives no family to check.
    switch (piece) {
    case ScaledPiece::Obstacle:
        return PieceFamily::Obstacles;
    case ScaledPiece::Opponent:
    case ScaledPiece::OpponentShadow:
        return PieceFamily::Opponents;
    case ScaledPiece::GoalLock:
        return PieceFamily::Key;
    case ScaledPiece::Goal:
        return std::nullopt;
    }
    return std::nullopt;
}

TEST(LevelCatalogueData, SpecialPiecesBelongToLevelsOfTheirFamily) {
    for (const PieceScale& s : levelScales) {
        if (const auto family = familyOfScaledPiece(s.piece)) {
            EXPECT_TRUE(familyPlacedIn(*family, s.level)) << "scaled piece in level " << s.level;
        }
    }
    for (const Block2Turn& turn : block2Turns) {
        EXPECT_TRUE(familyPlacedIn(PieceFamily::Block2, turn.level)) << "level " << turn.level;
    }
    for (const PlayerRef& p : playersPastFullTurn) {
        // Stricter than the family test used for parked players below: a player past the full turn
        // must be in play, and the players family would also accept a level with nothing but
        // parked ones.
        EXPECT_GT(compositionOfLevel(p.level).players, 0) << "level " << p.level;
    }
    for (const ParkedPlayer& p : parkedPlayers) {
        EXPECT_TRUE(familyPlacedIn(PieceFamily::Players, p.level)) << "level " << p.level;
    }
    EXPECT_LE(gateLevelsWithStarOnGate, familyLevels(PieceFamily::Gate).levelCount);
}

// --- The tail's per-level tables -------------------------------------------------------------

TEST(LevelTables, LaunchDirectionsCountAsTabled) {
    std::map<LaunchDirection, int> counts;
    for (const LaunchDirection direction : levelLaunchDirections) {
        ++counts[direction];
    }
    // The four counts add up to 19 + 40 + 39 + 52 = 150, one direction per level, so changing one
    // level's entry upsets two of them.
    EXPECT_EQ(counts[LaunchDirection::Up], 19);
    EXPECT_EQ(counts[LaunchDirection::Down], 40);
    EXPECT_EQ(counts[LaunchDirection::Left], 39);
    EXPECT_EQ(counts[LaunchDirection::Right], 52);
}

TEST(LevelTables, GoalRotationsCountAsTabled) {
    std::map<float, int> counts;
    for (const float rotation : levelGoalRotations) {
        ++counts[rotation];
    }
    // Checked before the lookups, because operator[] would add an entry for a rotation that is
    // absent. With the four counts summing to 150, no other angle can hide in the table.
    EXPECT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[0.0f], 51);
    EXPECT_EQ(counts[90.0f], 38);
    EXPECT_EQ(counts[180.0f], 38);
    // The quarter turn the other way is stored as -90. An entry of 270 would be a separate key and
    // fail the size check above.
    EXPECT_EQ(counts[-90.0f], 23);
}

struct LevelEntries {
    int level;
    LaunchDirection launch;
    float goalRotation;
    // nullopt means that the level has no help page.
    std::optional<int> helpPage;
};

// The levels given in full with their launch, goal rotation and help page, plus levels 1 and 4.
const LevelEntries tabledLevels[] = {
    {1, LaunchDirection::Up, 0, std::nullopt},
    {4, LaunchDirection::Down, -90, std::nullopt},
    {8, LaunchDirection::Right, 0, 1},
    {41, LaunchDirection::Down, 90, 2},
    {46, LaunchDirection::Right, 180, 6},
    {52, LaunchDirection::Right, 0, std::nullopt},
    {56, LaunchDirection::Left, 90, 3},
    {66, LaunchDirection::Right, 180, 4},
    {76, LaunchDirection::Left, 0, 5},
    {86, LaunchDirection::Right, 180, std::nullopt},
    {96, LaunchDirection::Left, 180, 7},
    {150, LaunchDirection::Left, 90, std::nullopt},
    // Outside the progression: the `Down` shot, an unturned goal, no help page.
    {0, LaunchDirection::Down, 0, std::nullopt},
    {151, LaunchDirection::Down, 0, std::nullopt},
    {-7, LaunchDirection::Down, 0, std::nullopt},
};

// Covers levels on both sides of the range as well, for which the lookups return fixed defaults
// instead of failing.
TEST(LevelTables, LookupsGiveEachLevelsEntries) {
    for (const LevelEntries& entry : tabledLevels) {
        EXPECT_EQ(launchDirectionForLevel(entry.level), entry.launch) << "level " << entry.level;
        EXPECT_EQ(goalRotationForLevel(entry.level), entry.goalRotation) << "level " << entry.level;
        EXPECT_EQ(helpPageForLevel(entry.level), entry.helpPage) << "level " << entry.level;
    }
}

// Counts levels and collects distinct pages, since neither is enough alone: two levels sharing a
// page would still make 7 levels, but the set would then lack one of the pages.
TEST(LevelTables, OnlyTheSevenHelpLevelsHaveAPage) {
    std::set<int> pages;
    int levelsWithPage = 0;
    for (int level = 1; level <= levelCount; ++level) {
        if (const auto page = helpPageForLevel(level)) {
            ++levelsWithPage;
            pages.insert(*page);
        }
    }
    EXPECT_EQ(levelsWithPage, 7);
    EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
